#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace carousel {

/// A component that is drawn, and that can catch taps on its node's rectangle.
class Graphic : public Component {
public:
    explicit Graphic(Node& node) : Component(node) { node.graphics.push_back(this); }

    virtual void Draw(DrawList& list) const = 0;

    /// A caught tap goes to the nearest `PointerHandler` at or above the node, and no further.
    bool catchesTaps = false;
};

} // namespace carousel
