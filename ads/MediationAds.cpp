/*
 * Drives the mediation SDK and answers rewarded requests from its events. The constructor starts
 * the SDK; its initialized event then subscribes the rewarded handlers and starts the first load.
 * A request is kept as a pair of actions until an event ends it, which runs one of them and clears
 * both. A failed load is tried again after a growing delay, while an advert that was closed or
 * could not be displayed is replaced at once. SDK events reach the handlers through
 * `OnMainThread`, so the pair and the retry counters need no lock.
 */
#include "ads/MediationAds.h"

#include <algorithm>

namespace carousel {
namespace {

/// The delay doubles with each failure in a row, from 2 seconds to 64.
constexpr int kMostRetryDoublings = 6;

} // namespace

// Wraps a handler for the SDK to call: the SDK's thread only posts, and the queue runs the handler
// later. The queue is held by reference, so it must outlive the subscriptions.
template <class Payload>
std::function<void(const Payload&)>
MediationAds::OnMainThread(void (MediationAds::*handler)(const Payload&)) {
    // The outer function runs on the SDK's thread, where the backend must not be touched.
    return [&queue = mainThread, self = Ref(*this), handler](const Payload& payload) {
        // The payload is copied, because the SDK's reference may not last until the queue runs.
        // Both objects are checked only then, as either may have gone in the meantime.
        queue.Post([self, handler, payload] {
            if (self && self->sdk)
                std::invoke(handler, *self, payload);
        });
    };
}

MediationAds::MediationAds(MediationSdk& sdk, const AdsSettings& settings, Scheduler& scheduler,
                           MainThreadQueue& mainThread)
    : sdk(sdk), settings(settings), scheduler(scheduler), mainThread(mainThread) {
    // Subscribed before `Initialize`, so that the event cannot come too early to be heard. In this
    // body `sdk` is the parameter; elsewhere it is the member, which can become null.
    sdk.SubscribeInitialized(OnMainThread(&MediationAds::OnSdkInitializedEvent));
    sdk.SetKey(settings.SdkKey);
    sdk.Initialize();
}

void MediationAds::ShowRewarded(std::function<void()> success, std::function<void()> ful,
                                std::optional<std::string> placement) {
    // Stored before the check, because both branches rely on these fields: the later events in
    // one, `AdCompleted` at once in the other.
    successRewarded = std::move(success);
    fulRewarded = std::move(ful);
    if (IsRewardedAdReady()) {
        LogWarning("ShowRewardedAd - Showing");
        sdk->Show(AdFormat::Rewarded, settings.RewardedAdUnitId, placement);
    } else {
        AdCompleted();
        LogWarning("ShowRewardedAd - Ad not ready");
    }
}

void MediationAds::ShowInterstitial() {
    if (IsInterstitialReady()) {
        LogWarning("ShowInterstitial - Showing");
        sdk->Show(AdFormat::Interstitial, settings.InterstitialAdUnitId, std::nullopt);
    } else {
        LogWarning("ShowInterstitial - Ad not ready");
    }
}

// Once the SDK is gone this is false, so `ShowRewarded` does not reach its `sdk->Show`.
bool MediationAds::IsRewardedAdReady() const {
    return sdk && sdk->IsReady(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

bool MediationAds::IsInterstitialReady() const {
    return sdk && sdk->IsReady(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

bool MediationAds::IsInitialized() const {
    return sdk && sdk->IsInitialized();
}

void MediationAds::LoadRewardedAd() {
    LogWarning("LoadRewardedAd - Loading...");
    if (sdk)
        sdk->Load(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

void MediationAds::LoadInterstitial() {
    LogWarning("LoadInterstitial - Loading...");
    if (sdk)
        sdk->Load(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

void MediationAds::OnSdkInitializedEvent(const MediationSdk::Configuration&) {
    LogInfo("Mediation SDK Initialized");
    InitializeRewardedAds();
}

// Runs only from the initialized event, whose wrapper has just checked the SDK, so `sdk` is used
// here without a test. The load comes last, so that its outcome finds the handlers in place.
void MediationAds::InitializeRewardedAds() {
    const auto on = [this](AdEvent event, AdHandler handler) {
        sdk->Subscribe(AdFormat::Rewarded, event, OnMainThread(handler));
    };
    on(AdEvent::Loaded, &MediationAds::OnRewardedAdLoadedEvent);
    on(AdEvent::LoadFailed, &MediationAds::OnRewardedAdFailedEvent);
    on(AdEvent::DisplayFailed, &MediationAds::OnRewardedAdFailedToDisplayEvent);
    on(AdEvent::Displayed, &MediationAds::OnRewardedAdDisplayedEvent);
    on(AdEvent::Clicked, &MediationAds::OnRewardedAdClickedEvent);
    on(AdEvent::Hidden, &MediationAds::OnRewardedAdDismissedEvent);
    on(AdEvent::RewardReceived, &MediationAds::OnRewardedAdReceivedRewardEvent);
    on(AdEvent::RevenuePaid, &MediationAds::OnRewardedAdRevenuePaidEvent);
    LoadRewardedAd();
}

void MediationAds::InitializeInterstitialAds() {
    const auto on = [this](AdEvent event, AdHandler handler) {
        sdk->Subscribe(AdFormat::Interstitial, event, OnMainThread(handler));
    };
    on(AdEvent::Loaded, &MediationAds::OnInterstitialLoadedEvent);
    on(AdEvent::LoadFailed, &MediationAds::OnInterstitialFailedEvent);
    on(AdEvent::DisplayFailed, &MediationAds::InterstitialFailedToDisplayEvent);
    on(AdEvent::Hidden, &MediationAds::OnInterstitialDismissedEvent);
    on(AdEvent::RevenuePaid, &MediationAds::OnInterstitialRevenuePaidEvent);
    LoadInterstitial();
}

void MediationAds::AdCompleted() {
    Answer(std::move(successRewarded));
}

void MediationAds::AdFailed() {
    Answer(std::move(fulRewarded));
}

// The action comes by value and so survives the clearing of the fields. A second event for the
// same request finds both empty and does nothing, which keeps it to one answer.
void MediationAds::Answer(std::function<void()> action) {
    // Cleared first, because the action may make the next request.
    successRewarded = nullptr;
    fulRewarded = nullptr;
    // An error in the caller's action must not cost the load that follows it.
    if (action)
        RunLogged(action);
}

// Takes the error code by value, because a task can outlive the report that the code came from.
Task MediationAds::RetryLoad(LoadStep load, int attempt, std::string errorCode) {
    // Callers raise the count first, so attempts start at 1: attempt 1 waits 2 s, attempt 3 waits
    // 8 s, and attempt 9 still 64 s. The cap also keeps the shift within an `int`.
    const int seconds = 1 << std::min(attempt, kMostRetryDoublings);
    LogWarning("Load failed: " + errorCode + "\nRetrying in " + std::to_string(seconds) + "s...");
    co_await Delay(static_cast<float>(seconds));
    std::invoke(load, *this);
}

void MediationAds::OnRewardedAdLoadedEvent(const AdReport&) {
    LogWarning("OnRewardedAdLoadedEvent - Loaded");
    LogInfo("Rewarded ad loaded");
    // Ends the row of failures, so the next one waits 2 seconds again.
    rewardedRetryAttempt = 0;
}

void MediationAds::OnRewardedAdFailedEvent(const AdReport& report) {
    // Does nothing when no request is pending, as with a load made in advance.
    AdFailed();
    scheduler.Start(retries, RetryLoad(&MediationAds::LoadRewardedAd, ++rewardedRetryAttempt,
                                       report.errorCode));
    LogInfo("Rewarded ad failed to load with error code: " + report.errorCode);
}

void MediationAds::OnRewardedAdFailedToDisplayEvent(const AdReport& report) {
    AdFailed();
    LogInfo("Rewarded ad failed to display with error code: " + report.errorCode);
    // Loads without a delay; if this load fails too, `OnRewardedAdFailedEvent` brings in the
    // waiting.
    LoadRewardedAd();
}

void MediationAds::OnRewardedAdDisplayedEvent(const AdReport&) {
    LogInfo("Rewarded ad displayed");
}

void MediationAds::OnRewardedAdClickedEvent(const AdReport&) {
    LogInfo("Rewarded ad clicked");
}

// After a reward both actions are already gone, so `AdFailed` does nothing and only the next load
// follows.
void MediationAds::OnRewardedAdDismissedEvent(const AdReport&) {
    // A request that is still pending was closed early, and the game may be paused for it.
    AdFailed();
    LogInfo("Rewarded ad dismissed");
    LoadRewardedAd();
}

// Starts no load, because the dismissal does that.
void MediationAds::OnRewardedAdReceivedRewardEvent(const AdReport&) {
    AdCompleted();
    LogInfo("Rewarded ad received reward");
}

void MediationAds::OnRewardedAdRevenuePaidEvent(const AdReport&) {
    LogError("Rewarded ad revenue paid");
}

void MediationAds::OnInterstitialLoadedEvent(const AdReport&) {
    LogWarning("OnInterstitialLoadedEvent - Loaded");
    LogInfo("Interstitial loaded");
    interstitialRetryAttempt = 0;
}

void MediationAds::OnInterstitialFailedEvent(const AdReport& report) {
    // Each format has its own count, so failures of one do not lengthen the other's delay.
    scheduler.Start(retries, RetryLoad(&MediationAds::LoadInterstitial, ++interstitialRetryAttempt,
                                       report.errorCode));
    LogInfo("Interstitial failed to load with error code: " + report.errorCode);
}

void MediationAds::InterstitialFailedToDisplayEvent(const AdReport& report) {
    LogInfo("Interstitial failed to display with error code: " + report.errorCode);
    LoadInterstitial();
}

void MediationAds::OnInterstitialDismissedEvent(const AdReport&) {
    LogInfo("Interstitial dismissed");
    LoadInterstitial();
}

void MediationAds::OnInterstitialRevenuePaidEvent(const AdReport&) {
    AdCompleted();
    LogInfo("Interstitial revenue paid");
}

} // namespace carousel
