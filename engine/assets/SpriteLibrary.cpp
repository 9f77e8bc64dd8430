/*
 * Loads the drawings named in the sprite table and turns each into one or more finished sprites.
 * An entry's SVG is read once, then copied and painted for each of its palettes. The copies lie
 * side by side in one vector, and the name maps to the start and length of that run, so a lookup
 * returns a view of it.
 */
#include "engine/assets/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace carousel {
namespace {

constexpr float kLargestSide = 1024;

Sprite ReadDrawing(const Assets& assets, const std::string& name) {
    Sprite sprite;
    sprite.file = assets.Locate(name).string();
    sprite.svg = assets.Read(name);

    // The closing tag shows that the file was not cut short, and the view box must begin at 0 0.
    const std::size_t viewBox = sprite.svg.find("viewBox=");
    const bool whole = viewBox != std::string::npos &&
                       sprite.svg.find("</svg>") != std::string::npos &&
                       std::sscanf(&sprite.svg[viewBox], "viewBox=\"0 0 %f %f\"", &sprite.size.x,
                                   &sprite.size.y) == 2;
    if (!whole || !Rect{Uniform(1), Uniform(kLargestSide)}.Contains(sprite.size))
        throw DataError(sprite.file, "it is not a whole SVG drawing with a viewBox");
    return sprite;
}

void Paint(Sprite& sprite, const Json& palette) {
    constexpr std::string_view kOpening = "var(--";
    std::string& svg = sprite.svg;
    // The search resumes one letter into the replacement, so a value that itself starts with the
    // opening is not expanded again.
    for (std::size_t at = 0; (at = svg.find(kOpening, at)) != std::string::npos; ++at) {
        const std::size_t start = at + kOpening.size();
        const std::string key = svg.substr(start, svg.find(')', start) - start);
        if (!palette.contains(key))
            throw DataError(sprite.file, "its palette has no value for " + key);
        // For `var(--skin)` this replaces 6 + 4 + 1 = 11 letters, the last being the closing
        // bracket.
        svg.replace(at, kOpening.size() + key.size() + 1, palette[key].get<std::string>());
    }
}

std::vector<Json> PalettesOf(const Json& entry, const Json& palettes) {
    // One empty palette still yields one sprite, and makes `Paint` refuse a drawing with open
    // values.
    if (!entry.contains("palette"))
        return {Json::object()};
    // Without palettes, "each" falls through to the number below and is refused there, so no entry
    // has zero variants.
    if (entry["palette"] == "each" && !palettes.empty())
        return palettes;
    return {palettes.at(entry["palette"].get<std::size_t>())};
}

} // namespace

SpriteLibrary::SpriteLibrary(const Assets& assets)
    : tableFile(assets.Locate("settings/Sprites.json")) {
    assets.ReadSettings("Sprites", [&](const Json& table) {
        for (const auto& [name, entry] : table.at("sprites").items()) {
            const Sprite drawing = ReadDrawing(assets, "art/" + name + ".svg");
            const std::vector<Json> palettes = PalettesOf(entry, table.at("palettes"));
            // Recorded before the copies are added: after 5 sprites, an entry with 3 palettes gets
            // first 5 and count 3, for indexes 5 to 7.
            entries.emplace(name, Entry{sprites.size(), palettes.size()});
            for (const Json& palette : palettes) {
                Sprite& sprite = sprites.emplace_back(drawing);
                sprite.border = entry.value("border", 0.0f);
                sprite.index = static_cast<int>(sprites.size()) - 1;
                Paint(sprite, palette);
            }
        }
    });
}

std::span<const Sprite> SpriteLibrary::Variants(std::string_view name) const {
    const auto entry = entries.find(name);
    if (entry == entries.end())
        throw DataError(tableFile, "it lacks the sprite " + std::string(name));
    return All().subspan(entry->second.first, entry->second.count);
}

} // namespace carousel
