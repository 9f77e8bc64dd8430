/*
 * Puts a number on screen and leaves the rest to a coroutine tied to the popup's lifetime, which
 * waits, buzzes and closes.
 */
#include "gameplay/popups/TimerViewPopup.h"

namespace carousel {

void TimerViewPopup::SetTime(int time, float direction) {
    timeText.text = std::to_string(time);
    Run(lifetime, CloseAfter(direction));
}

Task TimerViewPopup::CloseAfter(float seconds) {
    co_await Delay(seconds);
    mVibration.PlayPreset(VibroType);
    Close(false);
}

} // namespace carousel
