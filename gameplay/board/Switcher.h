#pragma once

#include "core/MGame.h"
#include "engine/scene/Node.h"

#include <array>

namespace carousel {

/// The state of a switch piece, and the arrow that shows it. It flips on every switch tick, also
/// during a pause and while it waits in its pool.
class Switcher final : public Component {
public:
    /// The arrow rests on the first point while the state is true, and else on the second.
    /// All three are siblings.
    Switcher(Node& node, std::array<Node*, 2> switchPoints, Node& switchArrow);

    /// True sends bags on in the switch's own lane, false in that of its second cell.
    bool State() const { return state; }
    void Switching();

private:
    void Start() override;
    Vec2 RestingPoint() const { return switchPoints[state ? 0 : 1]->LocalPosition(); }

    MGame& mGame = Inject<MGame>();
    Tweener& tweener = Inject<Tweener>();
    std::array<Node*, 2> switchPoints;
    Node& switchArrow;
    bool state = false;
};

} // namespace carousel
