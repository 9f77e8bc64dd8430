#pragma once

#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace carousel {

/// Part of a sprite, or plain colour when there is none, stretched over a rectangle.
struct QuadDraw {
    const Sprite* sprite;
    Affine localToWorld;
    Rect area;
    /// As fractions of the sprite, from its lower left corner.
    Rect part;
    Color color;
};

/// One cross-section of a ribbon, in world units.
struct Rib {
    Vec2 left;
    Vec2 right;
};

/// A sprite bent along evenly spaced ribs: its width runs across them, its height along them.
struct RibbonDraw {
    const Sprite* sprite;
    std::span<const Rib> ribs;
    /// The fractions of the sprite's height at the first and at the last rib.
    float from;
    float to;
};

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    /// In canvas units.
    float size = 16;
    Color color;
    TextAlign align = TextAlign::Centre;
    /// Whether text too wide for its area breaks into lines. Otherwise it shrinks to fit.
    bool wrap = false;
};

struct TextDraw {
    std::string_view text;
    Affine localToWorld;
    Rect area;
    TextStyle style;
};

/// One frame's picture, back to front. It refers into the scene, so it is good until the next step.
using DrawList = std::vector<std::variant<QuadDraw, RibbonDraw, TextDraw>>;

} // namespace carousel
