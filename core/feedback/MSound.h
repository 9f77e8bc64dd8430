/*
 * Declares the audio service, which keeps references to two audio sources, the clip table and the
 * player's data, and a group of disposables that Dispose clears.
 */
#pragma once

#include "core/data/MData.h"
#include "core/settings/SoundSettings.h"
#include "engine/base/Container.h"

namespace carousel {

// Both members are references, so the struct cannot be reassigned, and the sources must outlive
// it.
struct AudioSourceSetting {
    AudioSource& SoundSource;
    AudioSource& MusicSource;
};

/// Plays the theme and the one-shot sounds, as far as the player's switches allow.
class MSound final : public Service {
public:
    MSound(const AudioSourceSetting& audioSourceSetting, const SoundSettings& soundSettings,
           MData& mData)
        : audioSourceSetting(audioSourceSetting), soundSettings(soundSettings), mData(mData) {}

    void Initialize() override;
    void Dispose() override { disposables.Clear(); }

    void PlayMusic(MusicType musicType);
    void PlaySound(SoundType clickSound);

private:
    void MusicActive(bool value);
    void SoundActive(bool value);

    // Held by reference: the settings struct itself must outlive the service, not just its
    // sources.
    const AudioSourceSetting& audioSourceSetting;
    const SoundSettings& soundSettings;
    MData& mData;
    DisposableGroup disposables;
};

} // namespace carousel
