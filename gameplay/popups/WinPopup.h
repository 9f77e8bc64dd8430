#pragma once

#include "core/analytics/MAnalytics.h"
#include "core/popups/Popup.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"

namespace carousel {

/// Reports a won level, shows the reward, and leads on: to the next level, or back to editing.
class WinPopup final : public Popup {
public:
    WinPopup(Node& node, Frame frame, Button& nextButton, Text& rewardText)
        : Popup(node, frame), nextButton(nextButton), rewardText(rewardText) {}

    void Open(bool pauseOn) override;
    void NextLevel();

private:
    void Start() override;

    MData& mData = Inject<MData>();
    MAnalytics& mAnalytics = Inject<MAnalytics>();
    Button& nextButton;
    Text& rewardText;
};

} // namespace carousel
