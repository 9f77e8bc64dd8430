#pragma once

#include "engine/graphics/Sprite.h"
#include "platform/sdl/Sdl.h"

#include <vector>

namespace carousel {

/// Part of a texture. `uv` runs from the picture's top left corner to its bottom right.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    Rect uv = kUnitRect;
};

/// Throws `DataError`. The pixels are `SDL_PIXELFORMAT_RGBA32`.
SurfacePointer Rasterise(const Sprite& sprite, float density);

/// Rasterises sprites when they are first needed, and packs them into a few large textures so that
/// a frame takes only a few draw calls.
class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer& renderer, float density) : renderer(&renderer), density(density) {}

    const TextureRegion& RegionOf(const Sprite& sprite);

private:
    /// Filled shelf by shelf, from the top.
    struct Page {
        TexturePointer texture;
        SDL_Point size;
        SDL_Point cursor{};
        int shelfHeight = 0;
    };

    TextureRegion Pack(SDL_Surface& picture);
    Page& PageWithRoomFor(SDL_Point size);
    Page NewPage(SDL_Point size);

    SDL_Renderer* renderer;
    float density;
    std::vector<Page> pages;
    std::vector<TextureRegion> regions;
};

} // namespace carousel
