#pragma once

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

#include <map>

namespace carousel {

/// Plays one of several named, endless animations.
class Animator final : public Component {
public:
    /// Puts the nodes into their pose for a time since the state began.
    using Pose = std::function<void(float seconds)>;

    Animator(Node& node, std::map<std::string, Pose> states);

    void Play(const std::string& state);

private:
    const FrameClock& clock = Inject<FrameClock>();
    std::map<std::string, Pose> states;
    const Pose* playing = nullptr;
    float seconds = 0;
};

} // namespace carousel
