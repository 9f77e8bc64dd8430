/*
 * Boots the game on the fake devices and moves it by hand, frame by frame. Waits, taps and presses
 * all come down to `Step`, which runs the engine, adds to `secondsPlayed` and lets the advert
 * thread catch up. `PowerOn` has to come before these, because it creates the game and sets the
 * `engine` pointer they go through; `Launch` and `Play` call it themselves.
 */
#include "tests/support/HeadlessGame.h"

#include "core/levels/LevelJson.h"
#include "platform/adverts/LocalMediationSdk.h"

namespace carousel {
namespace {

// Both the longest that `Press` waits for its control and the time it leaves afterwards: 15 frames
// at the usual rate.
constexpr float kPopupSeconds = 0.25f;

} // namespace

Preferences SaveAtLevel(int level, int money) {
    // Levels count from zero, so 12 is shown as "Level 13".
    return {{"CurrentLevel", level}, {"Money", money}, {"TutorialStep", MData::kTutorialFinished}};
}

Preferences SaveWith(const Level& level, int money) {
    Preferences save = SaveAtLevel(0, money);
    // The table has a single entry, which is why the save must stand at level 0.
    save["Levels"] = '[' + ToJson(level) + ']';
    return save;
}

Level PlainLevel(std::vector<CellValue> cells) {
    Level level(0);
    level.CountTypesItems = level.PassengersCountClicker = 1;
    level.WinsCount = 9;
    level.SpeedMove = level.TimeBetweenBagCreation = 1;
    level.TimerBetweenPassengers = 3600;
    level.cells = std::move(cells);
    return level;
}

void HeadlessGame::PowerOn(Edition edition) {
    // The old game has to go before the assets it was given are replaced. The store and the fakes
    // stay, so a second launch acts as a restart with the same save.
    game.reset();
    assets = AssetsOf(edition, dataFolder);
    game.emplace(Devices{*assets, screen, audio, haptics, clipboard, *preferences, analytics,
                         analytics, network, network, network},
                 seed);
    engine = &game->GetEngine();
}

void HeadlessGame::Launch(Edition edition) {
    PowerOn(edition);
    if (!WaitUntil([this] { return game->HasBooted(); }, 2))
        throw std::runtime_error("The game did not boot");
    Wait(kPopupSeconds);
}

void HeadlessGame::Play(Edition edition) {
    Launch(edition);
    Press("LevelPopup/Start");
}

void HeadlessGame::Step(float seconds) {
    engine->Step(seconds);
    // Adds the delta that the clock reports, not `seconds`, so time limits follow the engine's
    // clock.
    secondsPlayed += engine->clock.DeltaTime();
    // The advert provider's thread must not decide in which frame its events arrive.
    if (game->HasBooted())
        static_cast<LocalMediationSdk&>(Get<MediationSdk>()).WaitForEvents();
}

void HeadlessGame::Wait(float seconds) {
    // Rounds to whole frames: 0.25 s at 60 frames a second is 15 steps, and less than half a frame
    // is none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        Step();
}

bool HeadlessGame::WaitUntil(const std::function<bool()>& done, float limitSeconds) {
    // `done` is asked before the first step, so a condition that already holds takes no frame, and
    // once more after the last step before the limit is found to have passed.
    for (const double end = secondsPlayed + limitSeconds; !done(); Step()) {
        if (secondsPlayed > end)
            return false;
    }
    return true;
}

void HeadlessGame::Tap(Vec2 position) {
    PostTap(position);
    Step();
}

void HeadlessGame::Press(const Node& control) {
    if (!WaitUntil([&] { return CanTap(control); }, kPopupSeconds))
        throw std::runtime_error(control.Name() + " is out of reach");
    Tap(PlaceOf(control));
    Wait(kPopupSeconds);
}

std::vector<std::string> HeadlessGame::Errors() const {
    std::vector<std::string> errors = log.Errors();
    // Removes only lines with exactly this text; a longer message that starts with it stays.
    std::erase(errors, "error: Rewarded ad revenue paid");
    return errors;
}

} // namespace carousel
