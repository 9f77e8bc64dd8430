#pragma once

#include "engine/graphics/Graphic.h"

namespace carousel {

/// Draws a sprite as a ribbon along a line of points in world units.
class LineRenderer final : public Graphic {
public:
    LineRenderer(Node& node, const Sprite& sprite) : Graphic(node), sprite(sprite) {}

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> newPoints);
    float Width() const { return width; }
    void SetWidth(float worldUnits);

    void Draw(DrawList& list) const override;

    /// The stretch of the sprite's height that covers the line, as fractions from its bottom.
    float spriteStart = 0;
    float spriteLength = 1;

private:
    void BuildRibs();

    const Sprite& sprite;
    std::vector<Vec2> points;
    std::vector<Rib> ribs;
    float width = 0;
};

} // namespace carousel
