#pragma once

#include "tests/support/HeadlessGame.h"

namespace carousel {

/// Plays as a sensible person would, by pointer alone and at no more than four taps a second.
class SimplePlayer {
public:
    explicit SimplePlayer(HeadlessGame& game);

    /// Looks at the screen and taps at most once, whenever a quarter of a second has passed. It
    /// does not step the game.
    void Think();
    /// False if the time runs out first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, float limitSeconds);

    /// Whether the countdown has got far enough to be worth a boost.
    bool IsAlarmed() const;

    int boostsPaidFor = 0;

private:
    const Node* Choose();
    const Node* BagForPassenger() const;
    const Node* BagForStorage() const;
    const Node* Boost();

    HeadlessGame& game;
    /// What gets a popup or a lesson out of the way.
    std::vector<const Node*> dismissers;
    const Node& advert;
    const Text& countdown;
    const Node& clearBoost;
    const Node& timeBoost;
    double nextTap = 0;
    double nextBoost = 0;
};

} // namespace carousel
