#pragma once

#include "engine/graphics/Graphic.h"

#include <optional>

namespace carousel {

/// Fills its node's rectangle with a sprite, or with plain colour when it has none.
class Image final : public Graphic {
public:
    explicit Image(Node& node, const Sprite* sprite = nullptr, Color color = kWhite)
        : Graphic(node), sprite(sprite), color(color) {}

    void Draw(DrawList& list) const override;

    const Sprite* sprite;
    /// Multiplies the sprite's own colours.
    Color color;
    /// How much is shown, from the left edge: 0 to 1.
    float fillAmount = 1;
    /// Where the picture lies, when that is not the whole rectangle, in the node's units.
    std::optional<Rect> pictureArea;
    /// Turns or mirrors the picture and leaves the node alone.
    Affine orientation;
};

} // namespace carousel
