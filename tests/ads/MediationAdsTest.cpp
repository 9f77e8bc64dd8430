/*
 * Drives the advert backend through a scripted provider that raises events on other threads. The
 * backend holds each event until the next frame, then logs it, answers the pending rewarded
 * request and loads or retries as needed. Tests therefore raise an event, step a frame, and
 * compare the answers, the log and the calls made to the provider. StartSdk has to come first
 * where a test needs adverts, and StartInterstitials before interstitial events have any effect.
 */
#include "ads/MediationAds.h"

#include "ads/Sorvel.h"
#include "tests/ads/FrameLoop.h"
#include "tests/ads/ScriptedSdk.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace carousel {

using enum AdEvent;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class MediationAdsTest : public testing::Test, public FrameLoop {
protected:
    // Initialization finishes on another thread, so it takes a frame for the backend to react. The
    // calls made until then, including the first load, are dropped so that tests see just what
    // follows.
    void StartSdk() {
        sdk->FinishInitializing();
        Step();
        sdk->ready = {"video"};
        sdk->TakeCalls();
    }

    void StartInterstitials() {
        ads->InitializeInterstitialAds();
        EXPECT_THAT(sdk->TakeCalls(), ElementsAre("load page"));
    }

    // Makes an action that records its answer and checks that it runs on the thread that created
    // it, although the provider raises its events elsewhere.
    std::function<void()> Note(std::string answer) {
        return [this, answer, testThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), testThread);
            answers.push_back(answer);
        };
    }

    void Request() { ads->ShowRewarded(Note("success"), Note("failure"), {}); }

    void Handle(AdEvent event, AdFormat format = AdFormat::Rewarded) {
        sdk->Raise(event, format);
        Step();
    }

    LogCapture log;
    std::vector<std::string> answers;
    AdsSettings settings{"secret", "page", "video"};
    // Members are destroyed in reverse order, so by default the backend goes before the provider
    // that it refers to. Both are held by pointer so that a test can end either one early.
    std::unique_ptr<ScriptedSdk> sdk = std::make_unique<ScriptedSdk>();
    std::unique_ptr<MediationAds> ads =
        std::make_unique<MediationAds>(*sdk, settings, scheduler, mainThread);
};

TEST_F(MediationAdsTest, LoadsOnlyARewardedAdvertAndOnlyOnceTheSdkIsReady) {
    RunFor(1);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("key secret", "initialize"));

    sdk->FinishInitializing();
    // Interstitials have not been started, so these events cause neither a load nor a log line.
    Handle(Hidden, AdFormat::Interstitial);
    Handle(Hidden, AdFormat::Interstitial);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("load video"));
    EXPECT_THAT(log.lines, ElementsAre("info: Mediation SDK Initialized",
                                       "warning: LoadRewardedAd - Loading..."));
}

TEST_F(MediationAdsTest, TheFirstDecisiveEventAnswersInEveryOrder) {
    StartSdk();
    // The loop ends after the highest permutation, so the list has to start in ascending order of
    // AdEvent for all 720 orders to come up.
    std::vector events{LoadFailed, DisplayFailed, Displayed, Hidden, RewardReceived, RevenuePaid};
    do {
        Request();
        for (const AdEvent event : events)
            sdk->Raise(event);
        ASSERT_THAT(answers, IsEmpty()) << "Events wait for the frame";
        Step();

        // Displayed and RevenuePaid settle nothing. Of the rest, a reward means success and the
        // other three mean failure: with Displayed, Hidden, RewardReceived the answer is
        // "failure", and the late reward adds no second one.
        const AdEvent first = *std::ranges::find_if(
            events, [](AdEvent event) { return event != Displayed && event != RevenuePaid; });
        ASSERT_THAT(std::exchange(answers, {}),
                    ElementsAre(first == RewardReceived ? "success" : "failure"))
            << testing::PrintToString(events);
    } while (std::ranges::next_permutation(events).found);
}

TEST_F(MediationAdsTest, EachEventIsLoggedAndASpentAdvertIsReplaced) {
    using enum AdFormat;
    const std::string loadVideo = "warning: LoadRewardedAd - Loading...";
    const std::string loadPage = "warning: LoadInterstitial - Loading...";
    // The message holds a backslash and an n, not a line break. Both formats expect 2s although
    // the rewarded load fails first, because each format counts its own failures.
    const std::string retry = "warning: Load failed: Empty\\nRetrying in 2s...";
    // Each case lists the log lines and provider calls that one event must cause within a single
    // frame. A failed load has no call here, since its retry comes later.
    const struct {
        AdFormat format;
        AdEvent event;
        std::vector<std::string> lines;
        std::vector<std::string> calls{};
    } cases[] = {
        {Rewarded,
         Loaded,
         {"warning: OnRewardedAdLoadedEvent - Loaded", "info: Rewarded ad loaded"}},
        {Rewarded, LoadFailed, {retry, "info: Rewarded ad failed to load with error code: Empty"}},
        {Rewarded,
         DisplayFailed,
         {"info: Rewarded ad failed to display with error code: Empty", loadVideo},
         {"load video"}},
        {Rewarded, Displayed, {"info: Rewarded ad displayed"}},
        {Rewarded, Clicked, {"info: Rewarded ad clicked"}},
        {Rewarded, Hidden, {"info: Rewarded ad dismissed", loadVideo}, {"load video"}},
        {Rewarded, RewardReceived, {"info: Rewarded ad received reward"}},
        {Rewarded, RevenuePaid, {"error: Rewarded ad revenue paid"}},
        {Interstitial,
         LoadFailed,
         {retry, "info: Interstitial failed to load with error code: Empty"}},
        {Interstitial,
         Loaded,
         {"warning: OnInterstitialLoadedEvent - Loaded", "info: Interstitial loaded"}},
        {Interstitial,
         DisplayFailed,
         {"info: Interstitial failed to display with error code: Empty", loadPage},
         {"load page"}},
        {Interstitial, Hidden, {"info: Interstitial dismissed", loadPage}, {"load page"}},
        {Interstitial, RevenuePaid, {"info: Interstitial revenue paid"}},
    };
    StartSdk();
    StartInterstitials();
    for (const auto& [format, event, lines, calls] : cases) {
        log.lines.clear();
        Handle(event, format);
        EXPECT_THAT(log.lines, ElementsAreArray(lines));
        EXPECT_THAT(sdk->TakeCalls(), ElementsAreArray(calls)) << lines[0];
    }
}

TEST_F(MediationAdsTest, RetriesBackOffUntilALoadSucceeds) {
    StartSdk();
    StartInterstitials();
    // Pins the retry to the exact frame: nothing is loaded until one frame before the delay is
    // over, and the next frame loads. The frame that handles the failure starts the count.
    const auto expectRetry = [&](AdFormat format, int seconds) {
        log.lines.clear();
        Handle(LoadFailed, format);
        EXPECT_THAT(log.lines[0], testing::EndsWith(" in " + std::to_string(seconds) + "s..."));
        RunFor(seconds - kFrameSeconds);
        EXPECT_THAT(sdk->TakeCalls(), IsEmpty());
        Step();
        EXPECT_THAT(sdk->TakeCalls(),
                    ElementsAre(format == AdFormat::Rewarded ? "load video" : "load page"));
    };
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        // The delay doubles with each failure in a row up to 64 seconds and then stays there. A
        // successful load sets it back to 2.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64})
            expectRetry(format, seconds);
        Handle(Loaded, format);
        expectRetry(format, 2);
    }
}

TEST_F(MediationAdsTest, WithNoAdvertTheRewardIsGrantedAtOnce) {
    StartSdk();
    sdk->ready.clear();
    Request();
    // The answer comes without a frame, and the provider is never asked to show anything.
    EXPECT_THAT(answers, ElementsAre("success"));
    EXPECT_EQ(log.lines.back(), "warning: ShowRewardedAd - Ad not ready");
    EXPECT_THAT(sdk->TakeCalls(), IsEmpty());

    // The request was used up by its immediate answer, so a later failure must not answer it
    // again.
    Handle(LoadFailed);
    EXPECT_THAT(answers, ElementsAre("success"));
}

TEST_F(MediationAdsTest, ANewRequestReplacesAPendingOne) {
    StartSdk();
    ads->ShowRewarded(Note("old success"), Note("old failure"), {});
    // The older request is dropped unanswered: neither of its actions ever runs. The reward then
    // uses up this request through its empty action, leaving nothing for Hidden to answer.
    ads->ShowRewarded({}, Note("failure"), {});
    Handle(RewardReceived);
    Handle(Hidden);
    EXPECT_THAT(answers, IsEmpty()) << "An empty action answers too";
}

TEST_F(MediationAdsTest, AnActionMayMakeTheNextRequest) {
    StartSdk();
    // The failure action makes a new request while the old one is being answered. The old one must
    // be cleared before its action runs, or clearing it afterwards would wipe out the new request
    // and the reward would go unanswered.
    ads->ShowRewarded({}, [this] { Request(); }, {});
    Handle(DisplayFailed);
    Handle(RewardReceived);
    EXPECT_THAT(answers, ElementsAre("success"));
}

TEST_F(MediationAdsTest, AnActionThatThrowsHasAnsweredAndLoadingGoesOn) {
    StartSdk();
    // The request counts as answered even though its action throws, so the later reward is
    // ignored. The exception ends up in the log, and the replacement advert is still loaded.
    ads->ShowRewarded(Note("success"), [] { throw std::runtime_error("broken"); }, {});
    Handle(Hidden);
    Handle(RewardReceived);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("error: broken"));
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("show video", "load video"));
}

TEST_F(MediationAdsTest, TheBackendMayGoBeforeTheSdk) {
    StartSdk();
    Handle(LoadFailed);
    Request();
    sdk->TakeCalls();
    // When the backend goes, it leaves behind this event waiting for a frame, a retry due in 2
    // seconds, an open request and its handlers in the provider. None of them may act afterwards.
    sdk->Raise(RewardReceived);
    ads.reset();
    sdk->Raise(Hidden);
    // Three seconds outlast the first retry delay of 2, so a retry that was still alive would show
    // up as a call.
    RunFor(3);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(sdk->TakeCalls(), IsEmpty());
}

TEST_F(MediationAdsTest, TheSdkMayGoBeforeTheBackend) {
    StartSdk();
    Handle(LoadFailed);
    Request();
    sdk->Raise(Hidden);
    sdk.reset();
    // The waiting event and the retry both come due with the provider gone. They must neither
    // reach for it nor answer the request.
    RunFor(3);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_FALSE(ads->IsRewardedAdReady());
}

// Unlike the mediation backend, which grants the reward when no advert is ready, this one runs
// neither action.
TEST(SorvelTest, NeverHasAnAdvertAndAnswersNothing) {
    Sorvel sorvel;
    sorvel.LoadRewardedAd();
    sorvel.LoadInterstitial();
    sorvel.ShowRewarded([] { FAIL(); }, [] { FAIL(); }, {});
    EXPECT_FALSE(sorvel.IsInitialized() || sorvel.IsRewardedAdReady() ||
                 sorvel.IsInterstitialReady());
}

} // namespace carousel
