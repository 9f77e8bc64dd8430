#pragma once

#include "engine/base/Log.h"

#include <coroutine>
#include <utility>

namespace carousel {

/// What a task is waiting for. Made by `Delay`, `NextFrame` and `EndOfFrame`.
struct Wait {
    enum class Phase { Update, EndOfFrame };

    Phase phase = Phase::Update;
    float seconds = 0;
};

/// Frame time, counted from the next frame on.
inline Wait Delay(float seconds) {
    return {Wait::Phase::Update, seconds};
}

inline Wait NextFrame() {
    return Delay(0);
}

inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}

/// A coroutine on the frame loop, which does nothing until it is given to `Scheduler::Start`.
/// Cancelling it destroys it where it waits. An error that leaves it goes to the log.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Wait wait;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            RunLogged([] { throw; });
        }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Task() { Destroy(); }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle coroutine) : coroutine(coroutine) {}

    void Destroy() {
        if (coroutine)
            std::exchange(coroutine, {}).destroy();
    }

    Handle coroutine;
};

} // namespace carousel
