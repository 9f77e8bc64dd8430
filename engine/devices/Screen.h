#pragma once

#include "engine/graphics/Sprite.h"

#include <span>

namespace carousel {

/// What the game may know and ask of the display.
class Screen {
public:
    virtual ~Screen() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    /// The part that notches and rounded corners leave free, in pixels from the lower left corner.
    virtual Rect SafeArea() const = 0;
    /// 0 is the lowest, at which the game saves itself decoration.
    virtual int QualityLevel() const = 0;

    /// Gets sprites ready now, so that their first appearance costs nothing. Throws `DataError`.
    virtual void Preload(std::span<const Sprite> sprites) = 0;
};

} // namespace carousel
