#pragma once

#include <cstdint>
#include <random>

namespace carousel {

/// The game's one source of chance. The same seed plays the same game.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    /// Uniform from 0 up to but not including `count`; 0 when there is nothing to choose from.
    int Below(int count) {
        return count > 0 ? std::uniform_int_distribution(0, count - 1)(generator) : 0;
    }

private:
    std::mt19937 generator;
};

} // namespace carousel
