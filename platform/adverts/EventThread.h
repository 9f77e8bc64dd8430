#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>

namespace carousel {

/// A thread that runs what is posted to it, in order.
class EventThread {
public:
    void Post(std::function<void()> event);

    /// Blocks until everything posted so far has run.
    void WaitUntilIdle();

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    /// An event stays at the front until it has run, so that an empty queue means idle.
    std::queue<std::function<void()>> events;
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

} // namespace carousel
