#pragma once

#include "engine/devices/Screen.h"
#include "engine/scene/Node.h"

namespace carousel {

/// Fits its node, a panel that is stretched over the screen, into the part that notches and rounded
/// corners leave free. It does so once, at the end of its first frame.
class SafeArea final : public Component {
public:
    explicit SafeArea(Node& node);

    /// `r` is in pixels.
    void ApplySafeArea(Rect r);

private:
    void Start() override { Run(lifetime, ApplyAtEndOfFrame()); }
    Task ApplyAtEndOfFrame();

    const Screen& screen = Inject<Screen>();
    Node& panel = node;
};

} // namespace carousel
