#pragma once

#include "core/analytics/MAnalytics.h"
#include "core/popups/Popup.h"
#include "engine/input/Button.h"

namespace carousel {

/// Reports a lost level and offers another try. The game runs on behind it.
class LosePopup final : public Popup {
public:
    LosePopup(Node& node, Frame frame, Button& restartButton)
        : Popup(node, frame), restartButton(restartButton) {}

    void Open(bool pauseOn) override;

private:
    void Start() override;

    MData& mData = Inject<MData>();
    MAnalytics& mAnalytics = Inject<MAnalytics>();
    Button& restartButton;
};

} // namespace carousel
