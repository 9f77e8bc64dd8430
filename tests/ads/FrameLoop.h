#pragma once

#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"

#include <cmath>

namespace carousel {

/// As much of the engine's frame as the advert services need, stepped by hand.
struct FrameLoop {
    /// A power of two, so that long waits add up exactly.
    static constexpr float kFrameSeconds = 1.0f / 32;

    void Step() {
        clock.Advance(kFrameSeconds);
        mainThread.RunPosted();
        scheduler.Step(Wait::Phase::Update);
    }

    void RunFor(float seconds) {
        for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
            Step();
    }

    FrameClock clock;
    MainThreadQueue mainThread;
    Scheduler scheduler{clock};
};

} // namespace carousel
