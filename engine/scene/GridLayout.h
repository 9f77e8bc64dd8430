#pragma once

#include "engine/scene/Node.h"

namespace carousel {

/// Lays the node's active children out in sibling order, line by line from the top left, as one
/// block centred on the node.
class GridLayout final : public Component {
public:
    GridLayout(Node& node, Vec2 cellSize, int columnCount);

    int ColumnCount() const { return columnCount; }
    void SetColumnCount(int count) { columnCount = count; }

private:
    void Arrange();

    Vec2 cellSize;
    int columnCount;
};

} // namespace carousel
