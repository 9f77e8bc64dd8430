#pragma once

#include "engine/assets/SpriteLibrary.h"

namespace carousel {

/// Every picture that depends on a colour, in lists by colour id, and the boosts' two icons.
/// A passenger wants the bags of its own colour id.
struct GameSettings {
    using Sprites = std::vector<const Sprite*>;

    /// The lists of a loaded asset are all equally long.
    static GameSettings Load(const Assets& assets, const SpriteLibrary& sprites);

    int ColourCount() const { return static_cast<int>(bagsSprites.size()); }

    Sprites bagsSprites;
    Sprites cartSprites;
    Sprites characterSprites;
    Sprites characterSpritesInProfile;

    Sprites armfront;
    Sprites backarm;
    Sprites body;
    Sprites feet;
    Sprites head;
    Sprites knee;
    Sprites leg;

    const Sprite* AdsSprite = nullptr;
    const Sprite* MoneySprite = nullptr;
};

} // namespace carousel
