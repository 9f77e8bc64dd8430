#include "ui/controls/SafeArea.h"

namespace carousel {

SafeArea::SafeArea(Node& node) : Component(node) {
    if (node.HasRect())
        return;
    LogError("Cannot apply safe area - no RectTransform found on " + node.Name());
    node.Destroy();
}

void SafeArea::ApplySafeArea(Rect r) {
    node.SetAnchors(r.min / screen.Size(), r.max / screen.Size());
}

Task SafeArea::ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    ApplySafeArea(screen.SafeArea());
}

} // namespace carousel
