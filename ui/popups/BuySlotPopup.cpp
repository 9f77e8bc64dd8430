/*
 * Counts one more slot, then closes.
 */
#include "ui/popups/BuySlotPopup.h"

namespace carousel {

void BuySlotPopup::Start() {
    Popup::Start();
    buyButton.onClick.Subscribe(lifetime, [this] {
        // At the largest int the count stays put instead of wrapping.
        mData.CountBuySlots.Set(SaturatingAdd(mData.CountBuySlots.Value(), 1));
        Close(false);
    });
}

} // namespace carousel
