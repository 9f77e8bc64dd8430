#include "gameplay/popups/LosePopup.h"

namespace carousel {

void LosePopup::Start() {
    Popup::Start();
    restartButton.onClick.Subscribe(lifetime, [this] { mGame.RestartGame.Execute(); });

    const auto dismiss = [this] {
        if (IsOpen())
            Close(false);
    };
    // Whoever restarts the level, the loss is over.
    mGame.RestartGame.Subscribe(lifetime, dismiss);
    // The last passenger may still be walking off when the countdown ends. The win then counts.
    mGame.WinCommand.Subscribe(lifetime, dismiss);
}

void LosePopup::Open(bool pauseOn) {
    Popup::Open(pauseOn);
    mAnalytics.LevelFailEvent(mData.GetCurrentLevel().ID);
}

} // namespace carousel
