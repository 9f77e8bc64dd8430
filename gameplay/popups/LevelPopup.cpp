/*
 * The button restarts the level, lifts the pause and closes the popup, while the heading follows
 * the current level, with index 0 shown as LEVEL 1.
 */
#include "gameplay/popups/LevelPopup.h"

namespace carousel {

void LevelPopup::Start() {
    Popup::Start();
    button.onClick.Subscribe(lifetime, [this] {
        mGame.RestartGame.Execute();
        mGame.Pause.Set(false);
        Close(false);
    });
    mData.CurrentLevel.Subscribe(
        lifetime, [this](int level) { levelText.text = "LEVEL " + std::to_string(level + 1); });
}

} // namespace carousel
