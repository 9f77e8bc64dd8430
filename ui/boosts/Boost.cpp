/*
 * Shows whether the player can afford the boost, and charges for it in money or by an advert.
 */
#include "ui/boosts/Boost.h"

namespace carousel {

void Boost::Start() {
    mData.Money.Subscribe(lifetime, [this](int money) {
        const bool affordable = money >= GetPrice();
        parts.iconAds.sprite = affordable ? gameSettings.MoneySprite : gameSettings.AdsSprite;
        parts.priceText.GetNode().SetActive(affordable);
    });
    parts.button.onClick.Subscribe(lifetime, [this] { ClickButton(); });
    parts.priceText.text = std::to_string(GetPrice());
}

void Boost::Buy(const std::function<void()>& activate) {
    if (mData.Money.Value() < GetPrice()) {
        // The pause comes before the advert, so that a callback which runs at once can still lift
        // it.
        mGame.Pause.Set(true);
        mAds.ShowRewarded(activate, [this] { mGame.Pause.Set(false); });
    } else {
        // Having exactly the price is enough, and leaves 0.
        mData.Money.Set(mData.Money.Value() - GetPrice());
        activate();
    }
}

} // namespace carousel
