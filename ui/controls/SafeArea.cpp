/*
 * Turns the screen's safe area into anchors for the panel, and destroys a node that has no
 * rectangle.
 */
#include "ui/controls/SafeArea.h"

namespace carousel {

SafeArea::SafeArea(Node& node) : Component(node) {
    if (panel.HasRect())
        return;
    LogError("Cannot apply safe area - no RectTransform found on " + node.Name());
    node.Destroy();
}

void SafeArea::ApplySafeArea(Rect r) {
    // Anchors are fractions: 100 pixels of a 2000-pixel height become 0.05.
    panel.SetAnchors(r.min / screen.Size(), r.max / screen.Size());
}

Task SafeArea::ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    const Rect safeAreaRect = screen.SafeArea();
    ApplySafeArea(safeAreaRect);
}

} // namespace carousel
