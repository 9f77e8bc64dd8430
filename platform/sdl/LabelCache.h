#pragma once

#include "engine/graphics/DrawList.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

namespace carousel {

/// Sets text at exactly the size at which it is shown, and keeps the result for as long as it is.
class LabelCache {
public:
    struct Label {
        /// White, for the vertices to colour. Null for text that has nothing to show.
        TexturePointer texture;
        Vec2 pixels;
        bool used = true;
    };

    LabelCache(SDL_Renderer& renderer, const std::filesystem::path& fontFile);

    const Label& LabelFor(const TextDraw& draw, float density);
    /// Drops the labels that have not been asked for since the last call.
    void DropUnused();
    void Clear() { labels.clear(); }

private:
    struct Key {
        std::string text;
        int size;
        int width;
        TextAlign align;
        bool wrap;

        friend auto operator<=>(const Key&, const Key&) = default;
    };

    SurfacePointer Typeset(const Key& key);

    SDL_Renderer& renderer;
    SdlPointer<TTF_Font, TTF_CloseFont> font;
    std::map<Key, Label> labels;
};

} // namespace carousel
