/*
 * Turns text into textures, keyed by everything that affects the typesetting: the words, the size
 * and width in pixels, the alignment and the wrapping. Colour is left out, so labels that differ
 * only in colour share a texture. Each request marks its label as used, and a periodic sweep drops
 * those left unmarked.
 */
#include "platform/sdl/LabelCache.h"

#include "engine/assets/Assets.h"

namespace carousel {

LabelCache::LabelCache(SDL_Renderer& renderer, const std::filesystem::path& fontFile)
    : renderer(renderer), font(TTF_OpenFont(fontFile.c_str(), 1)) {
    if (!font)
        throw DataError(fontFile, SDL_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

const LabelCache::Label& LabelCache::LabelFor(const TextDraw& draw, float density) {
    const auto pixels = [density](float units) {
        // At a density of 2, 10.3 units become 21 pixels. The minimum of 1 keeps the font size and
        // width positive.
        return std::max(static_cast<int>(std::lround(units * density)), 1);
    };
    const auto [entry, isNew] =
        labels.try_emplace({std::string(draw.text), pixels(draw.style.size),
                            pixels(draw.area.Size().x), draw.style.align, draw.style.wrap});
    Label& label = entry->second;
    label.used = true;
    // A label that yields no surface stays in the map without a texture, so it is not typeset
    // again on each request.
    if (const SurfacePointer surface = isNew ? Typeset(entry->first) : nullptr) {
        label.texture.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
        SDL_SetTextureScaleMode(label.texture.get(), SDL_ScaleModeLinear);
        label.pixels = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    return label;
}

void LabelCache::DropUnused() {
    std::erase_if(labels, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, label] : labels)
        label.used = false;
}

SurfacePointer LabelCache::Typeset(const Key& key) {
    constexpr SDL_Color kInk{255, 255, 255, 255};
    const char* text = key.text.c_str();
    TTF_SetFontSize(font.get(), key.size);

    if (key.wrap) {
        // Indexed by the value of TextAlign, so the order here must match that enumeration.
        constexpr int kAlignments[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                       TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font.get(), kAlignments[static_cast<int>(key.align)]);
        return SurfacePointer(TTF_RenderUTF8_Blended_Wrapped(font.get(), text, kInk, key.width));
    }

    int width = 0;
    TTF_SizeUTF8(font.get(), text, &width, nullptr);
    if (width > key.width)
        TTF_SetFontSize(font.get(), std::max(key.size * key.width / width, 1));
    return SurfacePointer(TTF_RenderUTF8_Blended(font.get(), text, kInk));
}

} // namespace carousel
