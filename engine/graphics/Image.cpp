/*
 * Turns an image into one quad, or into nine when its sprite has a rim, so that the rim keeps its
 * width while the middle stretches. The fill is applied to the area first, and the slicing then
 * works on what is left.
 */
#include "engine/graphics/Image.h"

#include <array>

namespace carousel {
namespace {

/// The corners of the three by three patches into which a rim cuts a rectangle.
std::array<Vec2, 4> Cuts(Rect rect, Vec2 rim) {
    return {rect.min, rect.min + rim, rect.max - rim, rect.max};
}

// Replaces the quad's `part`, so a fill below 1 narrows the whole rimmed picture and does not cut
// off its right side.
void DrawSliced(QuadDraw quad, DrawList& list) {
    const Vec2 half = quad.area.Size() / 2;
    // The rim takes at most half of the shorter side, so that opposite corners do not overlap: a
    // border of 10 in an area 12 high is drawn 6 wide.
    const auto areas = Cuts(quad.area, Uniform(std::min({quad.sprite->border, half.x, half.y})));
    const auto parts = Cuts(kUnitRect, Uniform(quad.sprite->border) / quad.sprite->size);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            quad.area = {{areas[x].x, areas[y].y}, {areas[x + 1].x, areas[y + 1].y}};
            quad.part = {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
            list.push_back(quad);
        }
    }
}

} // namespace

void Image::Draw(DrawList& list) const {
    if (color.a == 0 || fillAmount <= 0)
        return;
    const Rect area = pictureArea.value_or(node.LocalRect());
    const Vec2 fill{fillAmount, 1};
    const QuadDraw quad{
        sprite, node.LocalToWorld() * orientation, {area.min, area.At(fill)}, {{}, fill}, color};
    if (sprite && sprite->border > 0)
        DrawSliced(quad, list);
    else
        list.push_back(quad);
}

} // namespace carousel
