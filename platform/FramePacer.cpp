#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace carousel {

float FramePacer::NextFrame(int framesPerSecond) {
    // Displays report their rate rounded. Aiming a little high leaves a working vsync in charge.
    const std::chrono::duration<double> period(1 / (framesPerSecond + 0.5));

    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    // A late frame is not made up for with a burst of early ones.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), now);
    return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
}

} // namespace carousel
