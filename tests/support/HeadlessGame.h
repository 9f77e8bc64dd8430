#pragma once

#include "app/Edition.h"
#include "app/Game.h"
#include "platform/LogAnalytics.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace carousel {

inline const std::filesystem::path kDataFolder = CAROUSEL_SOURCE_DIR "/data";

/// A save with the tutorial behind it.
Preferences SaveAtLevel(int level, int money = 250);
/// The same with a table of that one level.
Preferences SaveWith(const Level& level, int money = 250);
/// One colour, nine passengers who come after an hour, and a bag and a cell every second.
Level PlainLevel(std::vector<CellValue> cells);

/// The real game on fake devices, with a clock that is stepped by hand.
class HeadlessGame : public Stage {
public:
    /// Nothing runs before `Launch`, so that the devices can be set up first.
    explicit HeadlessGame(Preferences save = {}) : store(std::move(save)) {}

    /// Quits any game that is running, and boots one as far as its start popup.
    void Launch(Edition edition = Edition::Game);
    /// The same, but only as far as before the first frame.
    void PowerOn(Edition edition = Edition::Game);
    /// Launches, and presses start.
    void Play(Edition edition = Edition::Game);

    void Step() { Step(frameSeconds); }
    void Step(float seconds);
    void Wait(float seconds);
    /// False if the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float limitSeconds);

    /// Takes one frame.
    void Tap(Vec2 position);
    void Tap(const Component& target) { Tap(PlaceOf(target.GetNode())); }
    /// Taps a control, and waits for the popups that it opens or closes. Throws if it is out of
    /// reach.
    void Press(const Node& control);
    void Press(std::string_view path) { Press(Find(path)); }

    /// The errors in the log, but for the one with which a watched advert reports its revenue.
    std::vector<std::string> Errors() const;

    std::uint32_t seed = 1;
    float frameSeconds = 1.0f / 60;
    std::filesystem::path dataFolder = kDataFolder;
    double secondsPlayed = 0;

    LogCapture log;
    MemoryPreferences store;
    PreferenceStore* preferences = &store;
    FakeScreen screen;
    FakeAudio audio;
    FakeHaptics haptics;
    FakeClipboard clipboard;

private:
    NoNetwork network;
    LogAnalytics analytics;
    std::optional<Assets> assets;
    std::optional<Game> game;
};

} // namespace carousel
