/*
 * Counts the active children in every layout step, then places them in a grid centred on the node.
 */
#include "engine/scene/GridLayout.h"

namespace carousel {

GridLayout::GridLayout(Node& node, Vec2 cellSize, int columnCount)
    : Component(node), cellSize(cellSize), columnCount(columnCount) {
    EveryFrame(FramePhase::Layout, [this] { Arrange(); });
}

void GridLayout::Arrange() {
    int shown = 0;
    for (int i = 0; i < node.ChildCount(); ++i)
        shown += node.Child(i).IsActiveSelf();

    // At least one column, or an empty grid would divide by zero below.
    const int columns = std::max(std::min(columnCount, shown), 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 lines.
    const int lines = (shown + columns - 1) / columns;
    const Vec2 middle{static_cast<float>(columns - 1) / 2, static_cast<float>(lines - 1) / 2};

    for (int i = 0, place = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.IsActiveSelf())
            continue;
        const Vec2 slot{static_cast<float>(place % columns), static_cast<float>(place / columns)};
        // With 3 columns the middle is 1, so the slots lie at -1, 0 and 1 cell widths. Y is
        // negated because lines run downwards.
        child.SetAnchoredPosition((slot - middle) * Vec2{cellSize.x, -cellSize.y});
        ++place;
    }
}

} // namespace carousel
