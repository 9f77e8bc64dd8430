#pragma once

#include "core/popups/Popup.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"

namespace carousel {

/// Greets the player with the level's number when the game starts, and lets play begin.
class LevelPopup final : public Popup {
public:
    LevelPopup(Node& node, Frame frame, Text& levelText, Button& button)
        : Popup(node, frame), levelText(levelText), button(button) {}

private:
    void Start() override;

    MData& mData = Inject<MData>();
    Text& levelText;
    Button& button;
};

} // namespace carousel
