#pragma once

#include <functional>
#include <optional>
#include <string>

namespace carousel {

/// An advert backend, as the ads service sees it. Everything here happens on the main thread.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    /// `success` pays the reward and `ful` hears that there is none. Either may be empty.
    virtual void ShowRewarded(std::function<void()> success, std::function<void()> ful,
                              std::optional<std::string> placement) = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadInterstitial() = 0;
};

} // namespace carousel
