#pragma once

#include "engine/assets/Assets.h"
#include "engine/graphics/Sprite.h"

#include <map>
#include <span>

namespace carousel {

/// Every sprite of the game, loaded from the table "Sprites".
///
/// A drawing may leave values open as `var(--name)`. The table then says which of its palettes
/// fills them in, or "each" for one variant of the sprite per palette.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets);

    /// Both throw a `DataError` for a name that the table lacks.
    const Sprite& Get(std::string_view name) const { return Variants(name).front(); }
    std::span<const Sprite> Variants(std::string_view name) const;

    std::span<const Sprite> All() const { return sprites; }

private:
    struct Entry {
        std::size_t first;
        std::size_t count;
    };

    std::filesystem::path tableFile;
    std::vector<Sprite> sprites;
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace carousel
