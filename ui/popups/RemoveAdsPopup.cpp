/*
 * Runs the advert and closes the popup on either outcome.
 */
#include "ui/popups/RemoveAdsPopup.h"

namespace carousel {

void RemoveAdsPopup::Start() {
    Popup::Start();
    button.onClick.Subscribe(lifetime, [this] { WatchAdvert(); });
    closeButton.onClick.Subscribe(lifetime, [this] { Close(true); });
}

void RemoveAdsPopup::WatchAdvert() {
    // The reward is copied, so a later `SetReward` does not change what an advert already showing
    // earns.
    const auto success = [this, reward = rewardAction] {
        if (reward)
            reward();
        Close(true);
    };
    mAds.ShowRewarded(success, [this] { Close(true); });
}

} // namespace carousel
