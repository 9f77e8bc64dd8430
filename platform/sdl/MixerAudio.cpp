/*
 * Loads clips into a list of chunks and hands out their indices, which the sources later use to
 * play them. Each source owns a fixed run of eight mixer channels. If the device did not open,
 * loading only checks the file and returns the default clip, which the sources skip, so callers
 * need no special case for silence.
 */
#include "platform/sdl/MixerAudio.h"

#include "engine/assets/Assets.h"
#include "platform/sdl/QuietStandardError.h"

#include <utility>

namespace carousel {
namespace {

// The format of our own clips, which then need no converting while the game loads.
constexpr int kSampleRate = 44'100;
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;

/// One for the source's clip, and the rest for one-shots that overlap.
constexpr int kChannelsPerSource = 8;
constexpr int kEveryChannel = -1;

bool OpenDevice() {
    const QuietStandardError quiet;
    // The final 0 allows no change of format, so SDL converts the sound if the hardware wants
    // another.
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) == 0;
}

bool IsWaveFile(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(file.c_str(), &format, &samples, &length);
    SDL_FreeWAV(samples);
    return loaded;
}

} // namespace

/// A run of the mixer's channels.
class MixerAudio::Source final : public AudioSource {
public:
    Source(const MixerAudio& mixer, int firstChannel, float volume)
        : mixer(mixer), firstChannel(firstChannel) {
        if (!mixer.open)
            return;
        // This sets the total number of channels, not an increase. Sources are created in
        // ascending order, so it never takes away channels from an earlier one.
        Mix_AllocateChannels(firstChannel + kChannelsPerSource);
        for (int i = 0; i < kChannelsPerSource; ++i)
            Mix_Volume(firstChannel + i, static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    void SetClip(AudioClip newClip) override { clip = newClip; }
    void Play() override { Start(firstChannel, clip, kForEver); }

    void PlayOneShot(AudioClip shot) override {
        // In turn, so that when all are busy it is the oldest sound that is cut.
        lastShot = lastShot % (kChannelsPerSource - 1) + 1;
        Start(firstChannel + lastShot, shot, 0);
    }

    void Stop() override {
        for (int i = 0; mixer.open && i < kChannelsPerSource; ++i)
            Mix_HaltChannel(firstChannel + i);
    }

private:
    static constexpr int kForEver = -1;

    void Start(int channel, AudioClip played, int repeats) const {
        // The default clip means nothing to play. It is also all that loading returns without a
        // device, so the mixer is then left alone.
        if (played != AudioClip())
            Mix_PlayChannel(channel, mixer.chunks[played.index].get(), repeats);
    }

    const MixerAudio& mixer;
    int firstChannel;
    int lastShot = 0;
    AudioClip clip;
};

MixerAudio::MixerAudio() : open(OpenDevice()) {
    // A wave file that has been cut short then fails to load instead of playing what is there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (!open)
        LogWarning("There is no audio device, so the game will be silent");
}

MixerAudio::~MixerAudio() {
    // Chunks must be freed while the mixer is still open, and the members would otherwise outlive
    // this body.
    chunks.clear();
    if (open)
        Mix_CloseAudio();
}

AudioClip MixerAudio::Load(const std::filesystem::path& file) {
    // A failed load leaves a null chunk in the list, but its index is never given out, because the
    // call ends by throwing.
    if (open && chunks.emplace_back(Mix_LoadWAV(file.c_str())))
        return {static_cast<int>(chunks.size()) - 1};
    if (!open && IsWaveFile(file))
        return {};
    throw DataError(file, SDL_GetError());
}

AudioSource& MixerAudio::CreateSource(float volume) {
    // The third source, for example, gets channels 16 to 23.
    const int firstChannel = static_cast<int>(sources.size()) * kChannelsPerSource;
    // Sources are held by pointer, so the reference returned stays valid as the vector grows.
    return *sources.emplace_back(std::make_unique<Source>(*this, firstChannel, volume));
}

void MixerAudio::SetPaused(bool value) {
    // Asking for the state already in force does nothing.
    if (!open || std::exchange(paused, value) == value)
        return;
    if (paused)
        Mix_Pause(kEveryChannel);
    else
        Mix_Resume(kEveryChannel);
}

} // namespace carousel
