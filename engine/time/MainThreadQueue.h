#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace carousel {

/// The one door from other threads into the game. What is posted runs on the main thread at the
/// start of the next frame, in the order of arrival.
class MainThreadQueue {
public:
    /// May be called from any thread.
    void Post(std::function<void()> action);

    void RunPosted();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

} // namespace carousel
