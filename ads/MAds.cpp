/*
 * Stands between the game and an advert backend, which `Initialize` creates and which does the
 * loading and showing. A rewarded request is passed on only when the backend has started and holds
 * an advert; otherwise it fails on the spot. Coming back online starts a load for whichever format
 * has nothing ready. Waiting for an advert is a task that looks again after each delay, under the
 * cancellation source that `Dispose` disposes of.
 */
#include "ads/MAds.h"

#include "ads/MediationAds.h"

namespace carousel {

MAds::MAds(MInternet& mInternet, MediationSdk& sdk, const AdsSettings& settings,
           DeviceIdentity& identity, Scheduler& scheduler, MainThreadQueue& mainThread)
    : mInternet(mInternet), sdk(sdk), settings(settings), identity(identity), scheduler(scheduler),
      mainThread(mainThread) {}

void MAds::Initialize() {
    // The backend comes before the subscription, because `LoadMissingAds` dereferences it.
    iAdvertising = std::make_unique<MediationAds>(sdk, settings, scheduler, mainThread);
    mInternet.IsInternet.Subscribe(lifetimeDisposables, [this](bool online) {
        if (online)
            LoadMissingAds();
    });
}

void MAds::Dispose() {
    lifetimeDisposables.Clear();
    cancellationTokenSource.Dispose();
}

void MAds::ShowRewarded(std::function<void()> success, std::function<void()> ful,
                        std::optional<std::string> placement) {
    // The backend itself pays the reward when it has no advert, so readiness is checked here first
    // and `ful` runs instead.
    if (IsInitialized() && IsRewardedAdReady()) {
        iAdvertising->ShowRewarded(std::move(success), std::move(ful), std::move(placement));
        return;
    }
    LogError("Show Rewarded failed!!!");
    if (ful)
        ful();
}

Disposable MAds::CheckRevardedAdReady(int checkSeconds, std::function<void()> isReady,
                                      std::function<void()> notReady,
                                      std::function<void(int)> timeProgress) {
    return scheduler.Start(cancellationTokenSource,
                           WaitForRewardedAd(checkSeconds, std::move(isReady), std::move(notReady),
                                             std::move(timeProgress)));
}

void MAds::ShowInterstitial() {
    if (iAdvertising)
        iAdvertising->ShowInterstitial();
}

void MAds::LoadMissingAds() {
    if (!IsRewardedAdReady())
        LoadRewardedAd();
    if (!IsInterstitialReady())
        LoadInterstitial();
}

Task MAds::WaitForRewardedAd(int checkSeconds, std::function<void()> isReady,
                             std::function<void()> notReady,
                             std::function<void(int)> timeProgress) {
    // With `checkSeconds` at 3 and no advert, this reports 0, 1, 2 and 3 around three delays, then
    // calls `notReady`.
    for (int secondsWaited = 0;; ++secondsWaited) {
        if (timeProgress)
            timeProgress(secondsWaited);
        if (IsRewardedAdReady() || secondsWaited >= checkSeconds)
            break;
        co_await Delay(1);
    }
    if (IsRewardedAdReady())
        isReady();
    else
        notReady();
}

} // namespace carousel
