#pragma once

#include <algorithm>
#include <cstdint>

namespace carousel {

/// Which frame this is and how long it lasts. Whoever drives the engine supplies the time.
class FrameClock {
public:
    /// A stall slows the game down rather than letting things jump through each other.
    static constexpr float kLongestStepSeconds = 0.05f;

    /// Sums of frame times miss a round figure by a hair, which must not cost a whole frame.
    static constexpr float kToleranceSeconds = 1e-4f;

    void Advance(float seconds) {
        ++frame;
        deltaTime = std::clamp(seconds, 0.0f, kLongestStepSeconds);
    }

    std::uint64_t Frame() const { return frame; }
    float DeltaTime() const { return deltaTime; }

private:
    std::uint64_t frame = 0;
    float deltaTime = 0;
};

} // namespace carousel
