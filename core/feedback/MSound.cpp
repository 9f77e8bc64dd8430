/*
 * Plays music and sound effects as the two saved switches allow. Music is a lasting clip that its
 * switch starts and stops; effects are one-shots, and those requested while sound is off are
 * dropped, not queued.
 */
#include "core/feedback/MSound.h"

namespace carousel {

void MSound::Initialize() {
    PlayMusic(MusicType::Theme);
    mData.MusicValue.Subscribe(disposables, [this](bool value) { MusicActive(value); });
    mData.SoundValue.Subscribe(disposables, [this](bool value) { SoundActive(value); });
}

void MSound::PlayMusic(MusicType musicType) {
    // The clip is set even when music is off, because `MusicActive` later plays whatever clip is
    // there.
    audioSourceSetting.MusicSource.SetClip(soundSettings.ClipFor(musicType));
    if (mData.MusicValue.Value())
        audioSourceSetting.MusicSource.Play();
}

void MSound::PlaySound(SoundType clickSound) {
    if (mData.SoundValue.Value())
        audioSourceSetting.SoundSource.PlayOneShot(soundSettings.ClipFor(clickSound));
}

void MSound::MusicActive(bool value) {
    if (value)
        audioSourceSetting.MusicSource.Play();
    else
        audioSourceSetting.MusicSource.Stop();
}

void MSound::SoundActive(bool value) {
    // Switching on needs no action, since `PlaySound` checks the switch itself.
    if (!value)
        audioSourceSetting.SoundSource.Stop();
}

} // namespace carousel
