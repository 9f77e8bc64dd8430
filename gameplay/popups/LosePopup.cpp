#include "gameplay/popups/LosePopup.h"

namespace carousel {

void LosePopup::Start() {
    Popup::Start();
    restartButton.onClick.Subscribe(lifetime, [this] {
        mGame.RestartGame.Execute();
        Close(false);
    });
    // The last passenger may still be walking off when the countdown ends. The win then counts.
    mGame.WinCommand.Subscribe(lifetime, [this] {
        if (IsOpen())
            Close(false);
    });
}

void LosePopup::Open(bool pauseOn) {
    Popup::Open(pauseOn);
    mAnalytics.LevelFailEvent(mData.GetCurrentLevel().ID);
}

} // namespace carousel
