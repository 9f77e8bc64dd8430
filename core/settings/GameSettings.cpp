/*
 * Loads the picture lists, which are indexed by colour id, and two single icons. One lambda fills
 * and checks each list. The settings keep pointers to sprites, so the sprites must outlive them.
 */
#include "core/settings/GameSettings.h"

#include <nlohmann/json.hpp>

namespace carousel {

GameSettings GameSettings::Load(const Assets& assets, const SpriteLibrary& sprites) {
    GameSettings settings;
    assets.ReadSettings("GameSettings", [&](const Json& json) {
        // A list names drawings, and takes every colour variant of each.
        const auto read = [&](const std::string& key, Sprites& list) {
            for (const std::string& name : json.at(key).get<std::vector<std::string>>()) {
                // Variants are appended drawing by drawing: two names with three variants each
                // give six entries, ids 0 to 2 from the first.
                for (const Sprite& variant : sprites.Variants(name))
                    list.push_back(&variant);
            }
            if (list.empty() || std::ssize(list) != settings.ColourCount())
                throw FormatError(key + " does not have one picture for each colour");
        };
        // Must stay first, because ColourCount is the length of this list. Read earlier, any other
        // filled list would be compared with 0 and throw.
        read("bagsSprites", settings.bagsSprites);
        read("cartSprites", settings.cartSprites);
        read("characterSprites", settings.characterSprites);
        read("characterSpritesInProfile", settings.characterSpritesInProfile);
        read("armfront", settings.armfront);
        read("backarm", settings.backarm);
        read("body", settings.body);
        read("feet", settings.feet);
        read("head", settings.head);
        read("knee", settings.knee);
        read("leg", settings.leg);
        settings.AdsSprite = &sprites.Get(json.at("AdsSprite").get<std::string>());
        settings.MoneySprite = &sprites.Get(json.at("MoneySprite").get<std::string>());
    });
    return settings;
}

} // namespace carousel
