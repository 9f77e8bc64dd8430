/*
 * Turns a line of points and a width into ribs, which are pairs of points on either side of the
 * line, and draws them as one ribbon. Either setter rebuilds all the ribs. `Draw` lends them to
 * the list as a span, so they must not change while that list is in use.
 */
#include "engine/graphics/LineRenderer.h"

namespace carousel {
namespace {

// Needs at least two points, which `BuildRibs` ensures. Only the direction counts, since the
// caller divides by the length.
Vec2 Tangent(const std::vector<Vec2>& points, std::size_t i) {
    const std::size_t last = points.size() - 1;
    if (last == 1)
        return points[1] - points[0];
    // The ends follow the curve rather than the last chord, so that two lines meet without a wedge.
    if (i == 0)
        return (points[1] - points[0]) * 3 - (points[2] - points[1]);
    // For (0, 0), (1, 0), (2, 1) this gives (1, 1) * 3 - (1, 0) = (2, 3), steeper than the last
    // chord because the line is bending upwards.
    if (i == last)
        return (points[i] - points[i - 1]) * 3 - (points[i - 1] - points[i - 2]);
    return points[i + 1] - points[i - 1];
}

} // namespace

void LineRenderer::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    BuildRibs();
}

void LineRenderer::SetWidth(float worldUnits) {
    width = worldUnits;
    BuildRibs();
}

void LineRenderer::Draw(DrawList& list) const {
    if (!ribs.empty())
        list.push_back(RibbonDraw{&sprite, ribs, spriteStart, spriteStart + spriteLength});
}

void LineRenderer::BuildRibs() {
    ribs.clear();
    if (points.size() < 2)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 tangent = Tangent(points, i);
        const float length = Distance(tangent, {});
        // A quarter turn to the left, scaled to half the width: a tangent of (3, 4) and a width of
        // 2 give (-0.8, 0.6). A zero tangent, as from coinciding points, makes a rib of no width
        // and avoids a division by zero.
        const Vec2 left = length > 0 ? Vec2{-tangent.y, tangent.x} * (width / 2 / length) : Vec2{};
        ribs.push_back({points[i] + left, points[i] - left});
    }
}

} // namespace carousel
