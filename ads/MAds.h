#pragma once

#include "ads/AdsSettings.h"
#include "ads/IAdvertising.h"
#include "ads/MInternet.h"
#include "engine/devices/DeviceIdentity.h"
#include "engine/devices/MediationSdk.h"
#include "engine/time/MainThreadQueue.h"

namespace carousel {

/// The one service through which the game asks for adverts. It fails a request that the backend
/// cannot serve, and asks for new adverts when the device comes back online. There is no backend
/// before `Initialize`.
class MAds : public Service {
public:
    MAds(MInternet& mInternet, MediationSdk& sdk, const AdsSettings& settings,
         DeviceIdentity& identity, Scheduler& scheduler, MainThreadQueue& mainThread);

    void Initialize() override;
    void Dispose() override;

    /// One of the two actions runs, once, on the main thread: `ful` at once if no advert is ready.
    void ShowRewarded(std::function<void()> success, std::function<void()> ful,
                      std::optional<std::string> placement = {});

    /// Waits up to `checkSeconds` for a rewarded advert, and reports the seconds waited from 0 on.
    Disposable CheckRevardedAdReady(int checkSeconds, std::function<void()> isReady,
                                    std::function<void()> notReady,
                                    std::function<void(int)> timeProgress = {});

    bool IsInitialized() const { return iAdvertising->IsInitialized(); }
    bool IsRewardedAdReady() const { return iAdvertising->IsRewardedAdReady(); }
    bool IsInterstitialReady() const { return iAdvertising->IsInterstitialReady(); }
    void LoadRewardedAd() { iAdvertising->LoadRewardedAd(); }
    void LoadInterstitial() { iAdvertising->LoadInterstitial(); }
    void ShowInterstitial();
    std::string GetUserId() const { return identity.UniqueIdentifier(); }

    ReactiveProperty<bool> AdHasStartedShowing;

private:
    void LoadMissingAds();
    Task WaitForRewardedAd(int checkSeconds, std::function<void()> isReady,
                           std::function<void()> notReady, std::function<void(int)> timeProgress);

    MInternet& mInternet;
    MediationSdk& sdk;
    const AdsSettings& settings;
    DeviceIdentity& identity;
    Scheduler& scheduler;
    MainThreadQueue& mainThread;

    std::unique_ptr<IAdvertising> iAdvertising;
    DisposableGroup lifetimeDisposables;
    CancellationSource cancellationTokenSource;
};

} // namespace carousel
