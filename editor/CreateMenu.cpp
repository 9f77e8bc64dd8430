/*
 * Ties the designer's panel to the level data. When the project runs as the game, the node is
 * switched off and nothing is bound. Otherwise the buttons run their commands, and the steppers
 * work both ways: `LoadLevel` pushes the current level's numbers into them, and the `Bind`
 * subscriptions write their changes back.
 */
#include "editor/CreateMenu.h"

namespace carousel {
namespace {

/// Halves go to the even digit.
float RoundToTenths(float value) {
    // 0.25 scales to exactly 2.5, which rounds to 2 and gives 0.2, while 0.75 scales to 7.5 and
    // gives 0.8.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10) / 10);
}

} // namespace

void CreateMenu::Start() {
    Popup::Start();
    const bool playBuild = ProjectConstants::Instance().GameState();
    parts.openButton.GetNode().SetActive(!playBuild);
    if (playBuild) {
        node.SetActive(false);
        return;
    }
    BindButtons();
    BindSteppers();
}

void CreateMenu::BindButtons() {
    parts.saveButton.onClick.Subscribe(lifetime, [this] { mData.SaveLevel.Execute(); });
    parts.copyLevels.onClick.Subscribe(lifetime, [this] { mData.CopyAllLevels(); });
    parts.playButton.onClick.Subscribe(lifetime, [this] {
        // The mode flips first, so whatever the restart runs already finds the new one.
        mData.GameState.Set(!mData.GameState.Value());
        mGame.RestartGame.Execute();
    });
}

void CreateMenu::BindSteppers() {
    // Set before the subscription below, so that binding cannot switch the level to the stepper's
    // start value.
    parts.countClicker.Count.Set(static_cast<float>(mData.CurrentLevel.Value()));
    parts.countClicker.Count.Subscribe(
        lifetime, [this](float level) { mData.CurrentLevel.Set(static_cast<int>(level)); });

    const auto colours = static_cast<float>(gameSettings.cartSprites.size());
    parts.bagsCountClicker.SetMaxCount(colours);
    parts.passengersCountClicker.SetMaxCount(colours);
    parts.passengersMaxCountClicker.SetMaxCount(colours);

    // The steppers must hold the level's numbers before they are bound, or they would overwrite it.
    mData.CurrentLevel.Subscribe(lifetime, [this](int) { LoadLevel(); });
    Bind(parts.bagsCountClicker, &Level::CountTypesItems);
    Bind(parts.winsCountClicker, &Level::WinsCount);
    Bind(parts.speedMove, &Level::SpeedMove);
    Bind(parts.timeBetweenBagCreation, &Level::TimeBetweenBagCreation);
    Bind(parts.timerBetweenPassengers, &Level::TimerBetweenPassengers);
    Bind(parts.passengersCountClicker, &Level::PassengersCountClicker);
    Bind(parts.passengersMaxCountClicker, &Level::PassengersMaxCountClicker);
}

void CreateMenu::LoadLevel() {
    // Once the steppers are bound, a `Set` that changes one also writes its number back, so the
    // current level must already be the one to show.
    const Level& level = mData.GetCurrentLevel();
    parts.bagsCountClicker.Count.Set(static_cast<float>(level.CountTypesItems));
    parts.speedMove.Count.Set(level.SpeedMove);
    parts.timeBetweenBagCreation.Count.Set(level.TimeBetweenBagCreation);
    parts.timerBetweenPassengers.Count.Set(level.TimerBetweenPassengers);
    parts.passengersCountClicker.Count.Set(static_cast<float>(level.PassengersCountClicker));
    parts.passengersMaxCountClicker.Count.Set(static_cast<float>(level.PassengersMaxCountClicker));
    parts.winsCountClicker.Count.Set(static_cast<float>(level.WinsCount));
}

void CreateMenu::Bind(CountClicker& stepper, int Level::*field) {
    stepper.Count.Subscribe(lifetime, [this, field](float value) {
        // The level is looked up at each change, not captured, so the write follows a switch of
        // level.
        mData.GetCurrentLevel().*field = static_cast<int>(value);
    });
}

void CreateMenu::Bind(CountClicker& stepper, float Level::*field) {
    stepper.Count.Subscribe(lifetime, [this, field](float value) {
        mData.GetCurrentLevel().*field = RoundToTenths(value);
    });
}

} // namespace carousel
