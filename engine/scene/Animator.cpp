/*
 * Passes the playing pose the seconds since its state began, in each live frame.
 */
#include "engine/scene/Animator.h"

namespace carousel {

Animator::Animator(Node& node, std::map<std::string, Pose> states)
    : Component(node), states(std::move(states)) {
    EveryFrame(FramePhase::LateUpdate, [this] {
        seconds += clock.DeltaTime();
        if (playing)
            (*playing)(seconds);
    });
}

void Animator::Play(const std::string& state) {
    // Map entries keep their address, so the pointer stays good. An unknown name throws before
    // anything changes.
    playing = &states.at(state);
    seconds = 0;
}

} // namespace carousel
