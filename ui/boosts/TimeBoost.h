#pragma once

#include "ui/boosts/Boost.h"

namespace carousel {

/// Slows the game down for a while. Nothing ends that early: not a pause, a win or a restart.
class TimeBoost final : public Boost {
public:
    TimeBoost(Node& node, Parts parts, Image& filledImage)
        : Boost(node, parts), filledImage(filledImage) {}

    void ClickButton() override;
    /// True begins the slow-down and false ends it.
    void ActivateBoost(bool value);
    void StartTimer();

private:
    Tweener& tweener = Inject<Tweener>();
    Image& filledImage;
    /// False while the slow-down runs.
    bool active = true;
};

} // namespace carousel
