#pragma once

#include "engine/graphics/Graphic.h"

namespace carousel {

/// A label, centred from top to bottom in its node's rectangle and never wider than it.
class Text final : public Graphic {
public:
    Text(Node& node, std::string text, TextStyle style)
        : Graphic(node), text(std::move(text)), style(style) {}

    void Draw(DrawList& list) const override {
        list.push_back(TextDraw{text, node.LocalToWorld(), node.LocalRect(), style});
    }

    std::string text;
    TextStyle style;
};

} // namespace carousel
