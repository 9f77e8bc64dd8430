#pragma once

#include "engine/base/Math.h"

#include <string>

namespace carousel {

/// A vector drawing in its final colours. The display rasterises it at its own density.
struct Sprite {
    /// The file that it came from, for error messages.
    std::string file;
    std::string svg;
    /// In canvas units.
    Vec2 size;
    /// The width of the rim that keeps its size when the sprite is stretched; 0 for none.
    float border = 0;
    /// Its place in the library, by which the display finds its pixels.
    int index = 0;
};

} // namespace carousel
