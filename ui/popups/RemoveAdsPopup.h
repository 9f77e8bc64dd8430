#pragma once

#include "ads/MAds.h"
#include "core/popups/Popup.h"
#include "engine/input/Button.h"

namespace carousel {

/// Offers a reward for watching an advert. However that turns out, it closes and lifts the pause.
class RemoveAdsPopup final : public Popup {
public:
    RemoveAdsPopup(Node& node, Frame frame, Button& button, Button& closeButton)
        : Popup(node, frame), button(button), closeButton(closeButton) {}

    /// Says what a watched advert earns, from now on. It may be empty.
    void SetReward(std::function<void()> action) { rewardAction = std::move(action); }

private:
    void Start() override;
    void WatchAdvert();

    MAds& mAds = Inject<MAds>();
    Button& button;
    Button& closeButton;
    std::function<void()> rewardAction;
};

} // namespace carousel
