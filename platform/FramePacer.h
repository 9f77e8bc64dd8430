#pragma once

#include <chrono>

namespace carousel {

/// Measures frames, and sleeps off what is left of one. Vsync usually leaves nothing; but drivers
/// promise it and do not deliver, and it stops altogether for a hidden window.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one.
    float NextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
};

} // namespace carousel
