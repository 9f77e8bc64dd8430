#include "platform/sdl/SpriteAtlas.h"

#include "engine/assets/Assets.h"

#include <SDL_image.h>

#include <utility>

namespace carousel {
namespace {

constexpr int kPageSide = 1024;

/// The picture with its outermost pixels repeated once all round. Filtering then neither picks up a
/// neighbour in the atlas nor fades an edge, which would show as a seam between two pieces of belt.
std::vector<Uint32> WithRim(const SDL_Surface& picture) {
    std::vector<Uint32> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.w + 2) * (picture.h + 2));
    for (int y = -1; y <= picture.h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(picture.pixels) +
                            std::clamp(y, 0, picture.h - 1) * picture.pitch / sizeof(Uint32);
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + picture.w);
        pixels.push_back(row[picture.w - 1]);
    }
    return pixels;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

SurfacePointer Rasterise(const Sprite& sprite, float density) {
    // The rasteriser only scales evenly, and would leave the last row of pixels half covered. The
    // drawing is therefore stretched, by less than a pixel, to a whole number of them both ways.
    const auto pixels = [density](float units) {
        return std::to_string(std::max(std::lround(units * density), 1L));
    };
    const std::size_t viewBox = sprite.svg.find("viewBox=");
    std::string svg = sprite.svg;
    svg.insert(svg.find('>', viewBox), " width=\"" + pixels(sprite.size.x) + "\" height=\"" +
                                           pixels(sprite.size.y) +
                                           "\" preserveAspectRatio=\"none\"");

    const SdlPointer<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    SurfacePointer picture(IMG_LoadSVG_RW(stream.get()));
    if (!picture)
        throw DataError(sprite.file, SDL_GetError());
    return picture;
}

const TextureRegion& SpriteAtlas::RegionOf(const Sprite& sprite) {
    if (sprite.index >= std::ssize(regions))
        regions.resize(sprite.index + 1);
    TextureRegion& region = regions[sprite.index];
    if (!region.texture)
        region = Pack(*Rasterise(sprite, density));
    return region;
}

TextureRegion SpriteAtlas::Pack(SDL_Surface& picture) {
    const SDL_Point size{picture.w + 2, picture.h + 2};
    Page& page = PageWithRoomFor(size);
    const SDL_Rect place{page.cursor.x, page.cursor.y, size.x, size.y};
    page.cursor.x += size.x;
    page.shelfHeight = std::max(page.shelfHeight, size.y);

    SDL_UpdateTexture(page.texture.get(), &place, WithRim(picture).data(),
                      size.x * static_cast<int>(sizeof(Uint32)));
    const Vec2 corner = ToVec2(place.x + 1, place.y + 1);
    const Vec2 pageSize = ToVec2(page.size.x, page.size.y);
    return {page.texture.get(),
            {corner / pageSize, (corner + ToVec2(picture.w, picture.h)) / pageSize}};
}

SpriteAtlas::Page& SpriteAtlas::PageWithRoomFor(SDL_Point size) {
    // A backdrop gets a texture of its own, ahead of the page that is being filled.
    if (std::max(size.x, size.y) > kPageSide / 2)
        return *pages.insert(pages.begin(), NewPage(size));

    if (!pages.empty()) {
        Page& page = pages.back();
        if (page.cursor.x + size.x > page.size.x)
            page.cursor = {0, page.cursor.y + std::exchange(page.shelfHeight, 0)};
        if (page.cursor.y + size.y <= page.size.y)
            return page;
    }
    return pages.emplace_back(NewPage({kPageSide, kPageSide}));
}

SpriteAtlas::Page SpriteAtlas::NewPage(SDL_Point size) {
    TexturePointer texture(Require(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                                   "create a texture"));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), size};
}

} // namespace carousel
