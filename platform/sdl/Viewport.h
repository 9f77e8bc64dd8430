#pragma once

#include "engine/scene/Canvas.h"

namespace carousel {

/// Where the canvas lies in a window: as large as fits, and centred. Pixels count from the top
/// left.
struct Viewport {
    explicit Viewport(Vec2 windowPixels)
        : density(std::min(windowPixels.x / kCanvasSize.x, windowPixels.y / kCanvasSize.y)),
          centre{std::floor(windowPixels.x / 2), std::floor(windowPixels.y / 2)} {}

    Rect Pixels() const { return Rect::Around(centre, kCanvasSize * density); }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - centre) / Vec2{density, -density}; }
    Affine WorldToPixels() const {
        return {kRight * (density / kCanvasScale), kDown * (density / kCanvasScale), centre};
    }

    /// Pixels to one canvas unit.
    float density;
    Vec2 centre;
};

} // namespace carousel
