#include "gameplay/popups/WinPopup.h"

namespace carousel {

void WinPopup::Start() {
    Popup::Start();
    nextButton.onClick.Subscribe(lifetime, [this] { NextLevel(); });
    rewardText.text = std::to_string(MGame::MoneyForWinning);
}

void WinPopup::Open(bool pauseOn) {
    Popup::Open(pauseOn);
    mAnalytics.LevelCompleteEvent(mData.GetCurrentLevel().ID);
}

void WinPopup::NextLevel() {
    // First, because a level without passengers is won as it loads, and opens this popup again.
    Close(true);
    if (ProjectConstants::Instance().GameState())
        mData.CurrentLevel.Set(std::min(mData.CurrentLevel.Value() + 1, kHighestLevel));
    else
        mData.GameState.Set(false);
    mGame.RestartGame.Execute();
}

} // namespace carousel
