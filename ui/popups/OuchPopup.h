#pragma once

#include "core/popups/Popup.h"
#include "engine/input/Button.h"

namespace carousel {

/// A notice for the designer that something has run out. The scene wires its two buttons.
class OuchPopup final : public Popup {
public:
    OuchPopup(Node& node, Frame frame, Button& restartButton, Button& rewardButton)
        : Popup(node, frame), restartButton(restartButton), rewardButton(rewardButton) {}

    /// While editing, 0 opens the notice and anything else closes it. In play nothing happens.
    void CheckOpen(int value);

    void RestartGame() { Close(false); }
    void Reward() { Close(false); }

    Button& restartButton;
    Button& rewardButton;

private:
    MData& mData = Inject<MData>();
};

} // namespace carousel
