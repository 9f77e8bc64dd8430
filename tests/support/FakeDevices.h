/*
 * Stands in for the devices that a game is given, keeping everything in memory. A test sets the
 * inputs, such as the safe area or the saved values, before it launches, and afterwards reads
 * public records of what the game did. Sounds are recorded by clip name and haptics by preset, and
 * a source writes to the records of the device that created it. A network request ends the process
 * instead of being recorded.
 */
#pragma once

#include "app/Devices.h"

#include <map>

namespace carousel {

struct FakeScreen final : Screen {
    Vec2 Size() const override { return {1080, 1920}; }
    Rect SafeArea() const override { return safeArea; }
    int QualityLevel() const override { return qualityLevel; }
    void Preload(std::span<const Sprite>) override {}

    // Covers the whole screen until a test narrows it.
    Rect safeArea{{}, Size()};
    int qualityLevel = 1;
};

/// Knows clips by the stem of their file's name, and counts what is heard.
struct FakeAudio final : AudioDevice {
    struct Source final : AudioSource {
        explicit Source(FakeAudio& device) : device(device) {}
        void SetClip(AudioClip newClip) override { clip = newClip; }
        // A clip's index is its place in `clips`. An index that `Load` never gave out makes `at`
        // throw, so it cannot be recorded under a wrong name.
        void Play() override { device.looping = device.clips.at(clip.index); }
        void PlayOneShot(AudioClip shot) override { ++device.heard[device.clips.at(shot.index)]; }
        void Stop() override {
            // All sources share the one `looping`, so a source that never got a clip must not wipe
            // the name that another has set.
            if (clip != AudioClip())
                device.looping.clear();
        }

        FakeAudio& device;
        AudioClip clip;
    };

    AudioClip Load(const std::filesystem::path& file) override {
        clips.push_back(file.stem());
        // The first file gets index 0. Loading a file again gives a new index but the same name,
        // so both count together in `heard`.
        return {static_cast<int>(clips.size()) - 1};
    }
    AudioSource& CreateSource(float) override {
        // Held by pointer, so that the reference given out stays valid when the list grows.
        return *sources.emplace_back(std::make_unique<Source>(*this));
    }

    std::string looping;
    std::map<std::string, int> heard;
    std::vector<std::string> clips;
    std::vector<std::unique_ptr<Source>> sources;
};

struct FakeHaptics final : Haptics {
    void Play(HapticPreset preset) override { ++felt[preset]; }

    std::map<HapticPreset, int> felt;
};

struct FakeClipboard final : Clipboard {
    void SetText(const std::string& newText) override { text = newText; }

    std::string text;
};

using Preferences = std::map<std::string, PreferenceStore::Value>;

struct MemoryPreferences final : PreferenceStore {
    explicit MemoryPreferences(Preferences values = {}) : values(std::move(values)) {}

    const Value* Find(const std::string& key) const override {
        // The pointer leads into the map: a later `Set` of the key changes the value behind it,
        // and a `Delete` leaves it dangling.
        return values.contains(key) ? &values.at(key) : nullptr;
    }
    void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
    void Delete(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    // A full copy, so that a test can tell what was flushed from what was only set.
    void Flush() override { flushed = values; }
    void NoteDamage(const std::string& description) override { damage.push_back(description); }
    void ReportDamage() override {}

    // Throws if the key is absent or holds another type, so a test cannot mistake a missing value
    // for a zero.
    int Int(const std::string& key) const { return std::get<int>(values.at(key)); }
    std::string String(const std::string& key) const {
        return std::get<std::string>(values.at(key));
    }

    Preferences values;
    Preferences flushed;
    std::vector<std::string> damage;
};

/// The game never uses the network by itself, and a test in which it did must fail.
struct NoNetwork final : HttpClient, UdpClient, DeviceIdentity {
    std::unique_ptr<HttpRequest> Get(const std::string& url, std::chrono::seconds) override {
        std::fprintf(stderr, "The game asked for %s\n", url.c_str());
        // An exception could be caught on the way up, but an abort cannot.
        std::abort();
    }
    std::optional<Datagram> Exchange(const std::string& host, int, const Datagram&,
                                     std::chrono::milliseconds) override {
        // Does not come back, so the empty result below is never returned.
        Get(host, {});
        return {};
    }
    std::string UniqueIdentifier() override { return "headless"; }
};

} // namespace carousel
