#include "core/data/MData.h"

#include "core/levels/LevelJson.h"

namespace carousel {
namespace {

constexpr const char* kLevelsKey = "Levels";
constexpr int kStartingMoney = 250;
constexpr int kStartingSlots = 4;

/// The built-in table ends by going round its five hardest levels.
constexpr int kRotationLength = 5;

/// The level that follows the first `count` of a table.
template <class Table>
Level ContinueRotation(const Table& table, int count) {
    Level level = table[count >= kRotationLength ? count - kRotationLength : count - 1];
    level.ID = count;
    // Play never reads them, and thousands of copies of a long list would fill the memory.
    level.orders.clear();
    return level;
}

/// The level for a place in a table that holds nothing usable.
template <class Table>
Level StandIn(const std::vector<Level>& builtIn, const Table& table, int index) {
    if (index < std::ssize(builtIn) && !builtIn[index].IsBlank())
        return builtIn[index];
    if (index > 0)
        return ContinueRotation(table, index);

    Level first = *std::ranges::find_if_not(builtIn, &Level::IsBlank);
    first.ID = index;
    return first;
}

} // namespace

void MData::Awake(const Assets& assets, const GameSettings& gameSettings) {
    DisposableGroup& group = lifetimeDisposables;
    BindIntRP(group, CountBuySlots, "CountBuySlots", kStartingSlots, false, kNotNegative);
    BindIntRP(group, Money, "Money", kStartingMoney, false, kNotNegative);
    BindIntRP(group, CurrentLevel, "CurrentLevel", 0, false, {0, kHighestLevel});
    BindIntRP(group, TutorialStep, "TutorialStep", 0, false, {0, kTutorialFinished});
    BindBoolRP(group, SoundValue, "SoundValue", true, false);
    BindBoolRP(group, MusicValue, "MusicValue", true, false);
    BindBoolRP(group, VibrationValue, "VibrationValue", true, false);

    playBuild = ProjectConstants::Instance().GameState();
    GameState.Set(playBuild);
    BindLevels(assets, gameSettings.ColourCount());

    SaveLevel.Subscribe(group, [this] { scheduler.Start(lifetimeDisposables, SaveChange()); });
}

Level& MData::GetCurrentLevel() {
    Levels.GrowTo(CurrentLevel.Value() + 1,
                  [this](int id) { return playBuild ? ContinueRotation(Levels, id) : Level(id); });
    return Levels[CurrentLevel.Value()];
}

void MData::CopyLevel() {
    Export(ToJson(GetCurrentLevel()));
}

void MData::CopyAllLevels() {
    Export(ToJsonArray(Levels));
}

void MData::BindLevels(const Assets& assets, int colourCount) {
    const std::vector<Level> builtIn = LoadBuiltInLevels(assets, colourCount);
    const auto read = [&](const Json& json) { return ReadLevel(json, colourCount); };
    const auto substitute = [&](const std::vector<Level>& before) {
        return StandIn(builtIn, before, static_cast<int>(before.size()));
    };
    // What a play build adds to the table it can derive again. Storing that would write over the
    // levels that the editor has saved meanwhile, so its binding ends here.
    DisposableGroup whileLoading;
    BindRCollection<Level>(playBuild ? whileLoading : lifetimeDisposables, Levels, kLevelsKey,
                           builtIn, false, {{1, kHighestLevel + 1}, read, substitute});
    if (!playBuild)
        return;

    // The editor leaves a blank level wherever its stepper has been. A player could get stuck on
    // one.
    for (int index = 0; index < Levels.Count(); ++index) {
        if (Levels[index].IsBlank())
            Levels[index] = StandIn(builtIn, Levels, index);
    }
}

Task MData::SaveChange() {
    // The board hears of the save after we do, and must write its pieces into the level first.
    co_await NextFrame();
    SaveCollection(Levels, kLevelsKey);
    CopyLevel();
}

void MData::Export(const std::string& text) {
    clipboard.SetText(text);
    LogInfo(text);
}

} // namespace carousel
