/*
 * Gathers actions under a mutex and runs them in batches.
 */
#include "engine/time/MainThreadQueue.h"

#include "engine/base/Log.h"

namespace carousel {

void MainThreadQueue::Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(mutex);
        // Swapped out so that no action runs under the lock: one that calls `Post` does not
        // deadlock, and its action waits for the next batch.
        actions.swap(posted);
    }
    for (const auto& action : actions)
        RunLogged(action);
}

} // namespace carousel
