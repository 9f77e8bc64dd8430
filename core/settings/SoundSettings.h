#pragma once

#include "engine/assets/Assets.h"
#include "engine/devices/Audio.h"

namespace carousel {

enum class SoundType { None, SimpleClick, OpenPopup };
enum class MusicType { None, Theme };

struct MusicDictionary {
    carousel::MusicType MusicType;
    carousel::AudioClip AudioClip;
};

struct SoundsDictionary {
    carousel::SoundType SoundType;
    carousel::AudioClip AudioClip;
};

/// The sound table: which clip plays for each kind.
struct SoundSettings {
    static SoundSettings Load(const Assets& assets, AudioDevice& audio);

    /// The first entry of that kind. Both throw when there is none.
    AudioClip ClipFor(MusicType type) const;
    AudioClip ClipFor(SoundType type) const;

    std::vector<MusicDictionary> music;
    std::vector<SoundsDictionary> sounds;
};

} // namespace carousel
