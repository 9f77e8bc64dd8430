/*
 * Follows a value with the notice, but only while `GameState` is false.
 */
#include "ui/popups/OuchPopup.h"

namespace carousel {

void OuchPopup::CheckOpen(int value) {
    if (mData.GameState.Value())
        return;
    if (value == 0)
        Open(false);
    else
        Close(false);
}

} // namespace carousel
