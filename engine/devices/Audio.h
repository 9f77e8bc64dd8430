#pragma once

#include <filesystem>

namespace carousel {

/// A sound that the audio device has loaded.
struct AudioClip {
    int index = -1;

    friend bool operator==(AudioClip, AudioClip) = default;
};

/// One voice of the mix.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void SetClip(AudioClip clip) = 0;
    /// Plays the source's clip from its beginning, over and over.
    virtual void Play() = 0;
    /// Plays a clip once, on top of whatever else the source is playing.
    virtual void PlayOneShot(AudioClip clip) = 0;
    /// Silences the clip and the one-shots.
    virtual void Stop() = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Throws `DataError`.
    virtual AudioClip Load(const std::filesystem::path& file) = 0;
    /// The source lives as long as the device. Its volume runs from 0 to 1.
    virtual AudioSource& CreateSource(float volume) = 0;
};

} // namespace carousel
