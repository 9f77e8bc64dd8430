/*
 * Callers on other threads queue functions, and one worker runs them in turn with the mutex
 * released, so an event may itself post more. The worker and anyone waiting for idleness share one
 * condition variable, so every change to the queue wakes them all.
 */
#include "platform/adverts/EventThread.h"

namespace carousel {

void EventThread::Post(std::function<void()> event) {
    const std::scoped_lock lock(mutex);
    events.push(std::move(event));
    changed.notify_all();
}

void EventThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return events.empty(); });
}

void EventThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !events.empty(); })) {
        const auto event = std::move(events.front());
        lock.unlock();
        event();
        lock.lock();
        events.pop();
        changed.notify_all();
    }
}

} // namespace carousel
