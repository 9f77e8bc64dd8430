#pragma once

#include "ads/AdsSettings.h"
#include "ads/IAdvertising.h"
#include "engine/devices/MediationSdk.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"

namespace carousel {

/// The live backend. It starts the SDK, keeps one rewarded advert loaded, and turns the SDK's
/// events into one answer for each request. The events are handled on the main thread, and only
/// while both the backend and the SDK exist: either may be destroyed first.
class MediationAds : public IAdvertising, public Referable {
public:
    MediationAds(MediationSdk& sdk, const AdsSettings& settings, Scheduler& scheduler,
                 MainThreadQueue& mainThread);

    /// Replaces a request that is still pending. With no advert ready, the reward is a gift.
    void ShowRewarded(std::function<void()> success, std::function<void()> ful,
                      std::optional<std::string> placement) override;
    void ShowInterstitial() override;
    bool IsRewardedAdReady() const override;
    bool IsInterstitialReady() const override;
    bool IsInitialized() const override;
    void LoadRewardedAd() override;
    void LoadInterstitial() override;

private:
    friend class MediationAdsTest;

    using AdHandler = void (MediationAds::*)(const AdReport&);
    using LoadStep = void (MediationAds::*)();

    template <class Payload>
    std::function<void(const Payload&)> OnMainThread(void (MediationAds::*handler)(const Payload&));

    void OnSdkInitializedEvent(const MediationSdk::Configuration&);
    void InitializeRewardedAds();
    void InitializeInterstitialAds();

    void AdCompleted();
    void AdFailed();
    void Answer(std::function<void()> action);
    Task RetryLoad(LoadStep load, int attempt, std::string errorCode);

    void OnRewardedAdLoadedEvent(const AdReport&);
    void OnRewardedAdFailedEvent(const AdReport& report);
    void OnRewardedAdFailedToDisplayEvent(const AdReport& report);
    void OnRewardedAdDisplayedEvent(const AdReport&);
    void OnRewardedAdClickedEvent(const AdReport&);
    void OnRewardedAdDismissedEvent(const AdReport&);
    void OnRewardedAdReceivedRewardEvent(const AdReport&);
    void OnRewardedAdRevenuePaidEvent(const AdReport&);

    void OnInterstitialLoadedEvent(const AdReport&);
    void OnInterstitialFailedEvent(const AdReport& report);
    void InterstitialFailedToDisplayEvent(const AdReport& report);
    void OnInterstitialDismissedEvent(const AdReport&);
    void OnInterstitialRevenuePaidEvent(const AdReport&);

    Ref<MediationSdk> sdk;
    const AdsSettings& settings;
    Scheduler& scheduler;
    MainThreadQueue& mainThread;

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::function<void()> successRewarded;
    std::function<void()> fulRewarded;
    CancellationSource retries;
};

} // namespace carousel
