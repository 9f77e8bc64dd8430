#pragma once

#include "ads/IAdvertising.h"

namespace carousel {

/// The backend of the second partner's edition. It never has an advert, and answers no request.
class Sorvel : public IAdvertising {
public:
    void ShowRewarded(std::function<void()>, std::function<void()>,
                      std::optional<std::string>) override {}
    void ShowInterstitial() override {}
    bool IsRewardedAdReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool IsInitialized() const override { return isInitialized; }
    void LoadRewardedAd() override {}
    void LoadInterstitial() override {}

private:
    void RequestInterstitial() {}

    bool isInitialized = false;
    std::function<void()> rewardedSuccess;
    std::function<void()> rewardedFul;
};

} // namespace carousel
