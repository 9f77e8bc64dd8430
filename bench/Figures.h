#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace carousel {

/// The level with the most pieces and the longest queue.
inline constexpr int kBusiestLevel = 11;
/// The time that it takes to fill its belt, a little short of losing.
inline constexpr float kSecondsToFill = 52;

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(
        static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

} // namespace carousel
