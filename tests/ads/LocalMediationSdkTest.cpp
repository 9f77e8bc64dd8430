/*
 * Runs the local mediation SDK beneath a real `MediationAds`, with a screen that only records what
 * it is told and frames that are stepped by hand. The SDK raises its events on a thread of its
 * own, and `Step` runs what has been posted to the main thread. Most tests start an advert, let
 * time pass, press the close button and then compare the screen's record, the answers to the
 * caller and sometimes the log.
 */
#include "platform/adverts/LocalMediationSdk.h"

#include "ads/MediationAds.h"
#include "tests/ads/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::ElementsAre;

// Strings all calls together, so that one comparison checks their order as well as their number.
struct RecordingScreen : AdvertScreen {
    void Show() override { seen += "show "; }
    void SetSecondsLeft(int seconds) override { seen += std::to_string(seconds) + ' '; }
    void Hide() override { seen += "hide"; }

    std::string seen;
};

class LocalMediationSdkTest : public testing::Test, public FrameLoop {
protected:
    // Waiting for the SDK before each frame makes the outcome independent of how the threads are
    // scheduled. `Play(1)` is 32 frames, and the sum is exact because a frame is a power of two.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += kFrameSeconds) {
            sdk->WaitForEvents();
            Step();
        }
    }

    void StartAdvert() {
        Play(1);
        ASSERT_TRUE(ads.IsRewardedAdReady());
        // Drops the lines from initialising and loading, so that a test sees only what showing the
        // advert logs.
        log.lines.clear();
        ads.ShowRewarded([this] { answers += "success"; }, [this] { answers += "failure"; }, {});
    }

    LogCapture log;
    std::string answers;
    RecordingScreen screen;
    AdsSettings settings{"", "", "video"};
    // Held by pointer so that a test can destroy it before the rest of the fixture.
    std::unique_ptr<LocalMediationSdk> sdk = std::make_unique<LocalMediationSdk>(scheduler, screen);
    MediationAds ads{*sdk, settings, scheduler, mainThread};
};

TEST_F(LocalMediationSdkTest, AWatchedAdvertPaysWhenItIsClosed) {
    EXPECT_FALSE(ads.IsInitialized());
    StartAdvert();
    // Twice the advert's five seconds: the countdown stops at 0, and nothing is paid or hidden
    // until the button is pressed.
    Play(10);
    EXPECT_EQ(screen.seen, "show 5 4 3 2 1 0 ");
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(ads.IsRewardedAdReady());

    screen.ClosePressed.Execute();
    // The second press must add neither another "hide" nor another answer.
    screen.ClosePressed.Execute();
    Play(kFrameSeconds);
    EXPECT_EQ(screen.seen, "show 5 4 3 2 1 0 hide");
    EXPECT_EQ(answers, "success");
    EXPECT_THAT(log.lines,
                ElementsAre("warning: ShowRewardedAd - Showing", "info: Rewarded ad displayed",
                            "info: Rewarded ad received reward", "error: Rewarded ad revenue paid",
                            "info: Rewarded ad dismissed", "warning: LoadRewardedAd - Loading..."));
}

TEST_F(LocalMediationSdkTest, AnAdvertClosedAFrameEarlyFailsAndTheNextStartsAfresh) {
    StartAdvert();
    // That is 159 frames. The 160th would bring the countdown to 0 and earn the reward.
    Play(5 - kFrameSeconds);
    screen.ClosePressed.Execute();
    Play(1);
    EXPECT_EQ(std::exchange(screen.seen, {}), "show 5 4 3 2 1 hide");
    EXPECT_EQ(std::exchange(answers, {}), "failure");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    StartAdvert();
    Play(5);
    screen.ClosePressed.Execute();
    Play(1);
    EXPECT_EQ(screen.seen, "show 5 4 3 2 1 0 hide");
    EXPECT_EQ(answers, "success");
}

TEST_F(LocalMediationSdkTest, FailuresAreRaisedOnItsOwnThread) {
    std::vector<std::string> errors;
    // Runs on the SDK's thread and fills `errors` without a lock, so the test reads the list only
    // after `WaitForEvents`.
    const auto note = [&, testThread = std::this_thread::get_id()](const AdReport& report) {
        EXPECT_NE(std::this_thread::get_id(), testThread);
        errors.push_back(report.errorCode);
    };
    sdk->Subscribe(AdFormat::Interstitial, AdEvent::LoadFailed, note);
    sdk->Subscribe(AdFormat::Interstitial, AdEvent::DisplayFailed, note);
    Play(1);
    ads.LoadInterstitial();
    Play(1);
    sdk->Show(AdFormat::Interstitial, "", {});
    sdk->WaitForEvents();
    EXPECT_THAT(errors, ElementsAre("UnknownUnit", "NotReady"));
    EXPECT_EQ(screen.seen, "");
}

TEST_F(LocalMediationSdkTest, EachRequestIsAnsweredOnceWhileFramesRaceItsThread) {
    constexpr int kAdverts = 100;
    std::string expected;
    for (int advert = 0; advert < kAdverts; ++advert) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!ads.IsRewardedAdReady()) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
            // There is no `WaitForEvents` here, so frames really do overlap with the SDK's thread.
            // The limit of 30 seconds is in real time, as the number of frames needed is not
            // fixed.
            Step();
        }
        const bool watched = advert % 2 == 0;
        expected += watched ? '+' : '-';
        ads.ShowRewarded([this] { answers += '+'; }, [this] { answers += '-'; }, {});
        // Even adverts run for all 160 frames and pay, odd ones are closed without a single frame
        // and fail, so the answers must read "+-+-" and so on, in order.
        RunFor(watched ? 5 : 0);
        screen.ClosePressed.Execute();
    }
    Play(1);
    EXPECT_EQ(answers, expected);
}

TEST_F(LocalMediationSdkTest, QuittingDuringAnAdvertLeavesNothingRunning) {
    StartAdvert();
    sdk.reset();
    screen.ClosePressed.Execute();
    // Longer than the advert would have lasted. `Play` cannot be used, as it calls the SDK that
    // has just been destroyed.
    RunFor(6);
    EXPECT_EQ(screen.seen, "show 5 ");
    EXPECT_EQ(answers, "");
}

} // namespace
} // namespace carousel
