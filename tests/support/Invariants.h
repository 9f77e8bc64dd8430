#pragma once

#include "tests/support/HeadlessGame.h"

namespace carousel {

/// What must be true of a running game between any two frames, whatever the player has done.
class Invariants {
public:
    explicit Invariants(const HeadlessGame& game);

    /// Empty while all is well. It is called after every frame.
    std::string FindFault();

private:
    std::string FindMisplacedBag() const;
    bool CanResume() const;

    const HeadlessGame& game;
    /// The parents that a bag can have.
    std::vector<const Node*> holders;
    std::vector<const Node*> resumers;
    int framesStuck = 0;
};

} // namespace carousel
