/*
 * Loads the sound table and answers which clip belongs to a kind. Load turns each stored kind name
 * into its enum value, loads the clip beside it, and looks up the kinds the game needs before
 * returning. ClipFor searches the lists from the front.
 */
#include "core/settings/SoundSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace carousel {
namespace {

// The member pointer tells the search which field to compare, so one template serves both tables.
// Of several entries of one kind, the first wins.
template <class Entry, class Kind>
AudioClip FirstClip(const std::vector<Entry>& table, Kind Entry::*kindOf, Kind kind) {
    const auto entry = std::ranges::find(table, kind, kindOf);
    if (entry == table.end())
        throw std::out_of_range("the sound table lacks a clip that the game plays");
    return entry->AudioClip;
}

// The position in names becomes the enum value, so the names must follow the enum's order:
// "OpenPopup" is at index 2, which is SoundType::OpenPopup.
template <class Kind>
Kind ReadKind(const Json& json, std::initializer_list<std::string_view> names) {
    const auto name = std::ranges::find(names, json.get<std::string>());
    if (name == names.end())
        throw FormatError("there is no kind of sound named " + json.get<std::string>());
    return static_cast<Kind>(name - names.begin());
}

} // namespace

SoundSettings SoundSettings::Load(const Assets& assets, AudioDevice& audio) {
    SoundSettings settings;
    assets.ReadSettings("SoundSettings", [&](const Json& json) {
        const auto clip = [&](const Json& entry) {
            return audio.Load(assets.Locate(entry.at("AudioClip")));
        };
        for (const Json& entry : json.at("music")) {
            const auto kind = ReadKind<MusicType>(entry.at("MusicType"), {"None", "Theme"});
            settings.music.push_back({kind, clip(entry)});
        }
        for (const Json& entry : json.at("sounds")) {
            const auto kind =
                ReadKind<SoundType>(entry.at("SoundType"), {"None", "SimpleClick", "OpenPopup"});
            settings.sounds.push_back({kind, clip(entry)});
        }

        // Better to fail now than to swallow every tap that would have played a missing clip.
        settings.ClipFor(MusicType::Theme);
        settings.ClipFor(SoundType::SimpleClick);
        settings.ClipFor(SoundType::OpenPopup);
    });
    return settings;
}

// Asking for None throws unless the table has such an entry; Load does not require one.
AudioClip SoundSettings::ClipFor(MusicType type) const {
    return FirstClip(music, &MusicDictionary::MusicType, type);
}

AudioClip SoundSettings::ClipFor(SoundType type) const {
    return FirstClip(sounds, &SoundsDictionary::SoundType, type);
}

} // namespace carousel
