#include "gameplay/board/Switcher.h"

namespace carousel {
namespace {

constexpr float kArrowSeconds = 0.5f;

} // namespace

Switcher::Switcher(Node& node, std::array<Node*, 2> switchPoints, Node& switchArrow)
    : Component(node), switchPoints(switchPoints), switchArrow(switchArrow) {
    switchArrow.SetLocalPosition(RestingPoint());
}

void Switcher::Start() {
    mGame.SwitchingCommand.Subscribe(lifetime, [this] { Switching(); });
}

void Switcher::Switching() {
    state = !state;
    // In the piece's own units, since the piece may be on another cell before the arrow arrives.
    tweener.Kill(switchArrow);
    tweener.LocalMove(switchArrow, RestingPoint(), kArrowSeconds);
}

} // namespace carousel
