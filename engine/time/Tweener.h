#pragma once

#include "engine/base/Math.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Tween.h"

#include <vector>

namespace carousel {

/// Makes tweens and steps them once a frame. A tween eases out unless it is told otherwise, and
/// first steps in the frame after the one that made it.
class Tweener {
public:
    explicit Tweener(const FrameClock& clock) : clock(clock) {}

    /// Reports its eased progress, from 0 to 1, to `onUpdate` (which may be empty).
    Tween Value(float seconds, std::function<void(float)> onUpdate);
    /// The same on behalf of a node: the tween ends when the node is destroyed or `Kill`ed.
    Tween Value(Node& target, float seconds, std::function<void(float)> onUpdate);

    Tween Move(Node& target, Vec2 worldPosition, float seconds);
    Tween LocalMove(Node& target, Vec2 localPosition, float seconds);
    Tween Scale(Node& target, float scale, float seconds);

    /// Kills every tween of a node, without completing any.
    void Kill(const Node& target);

    void Step();

private:
    void Advance(Tween::State& tween) const;

    const FrameClock& clock;
    std::vector<std::shared_ptr<Tween::State>> tweens;
};

} // namespace carousel
