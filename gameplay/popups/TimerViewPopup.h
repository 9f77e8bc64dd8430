#pragma once

#include "core/feedback/MVibration.h"
#include "core/popups/Popup.h"
#include "engine/graphics/Text.h"

namespace carousel {

/// Flashes one number of the lose countdown.
class TimerViewPopup final : public Popup {
public:
    TimerViewPopup(Node& node, Frame frame, Text& timeText, HapticPreset VibroType)
        : Popup(node, frame), timeText(timeText), VibroType(VibroType) {}

    /// Shows `time` for `direction` seconds, then buzzes and closes.
    void SetTime(int time, float direction);

private:
    Task CloseAfter(float seconds);

    MVibration& mVibration = Inject<MVibration>();
    Text& timeText;
    HapticPreset VibroType;
};

} // namespace carousel
