#pragma once

#include "engine/devices/Audio.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <vector>

namespace carousel {

/// Sound through SDL's mixer. Without a sound card, clips are still checked and nothing is heard.
class MixerAudio final : public AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    AudioClip Load(const std::filesystem::path& file) override;
    AudioSource& CreateSource(float volume) override;

    /// Holds whatever is playing where it is, or lets it go on.
    void SetPaused(bool value);

private:
    class Source;

    bool open = false;
    bool paused = false;
    std::vector<SdlPointer<Mix_Chunk, Mix_FreeChunk>> chunks;
    std::vector<std::unique_ptr<Source>> sources;
};

} // namespace carousel
