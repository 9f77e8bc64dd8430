/*
 * Checks how `MAds` handles requests for adverts, the return of the network and waits for an
 * advert to become ready. The SDK beneath it is scripted: a test sets which units are ready,
 * raises events by hand and takes the calls made so far as a list of text. Callbacks add their
 * words to `heard`, so its text shows which of them ran and in what order. Time passes only
 * through `Step` and `RunFor`. The last test stands apart and loads the settings files from the
 * source tree.
 */
#include "ads/MAds.h"

#include "platform/MachineIdentity.h"
#include "platform/network/CurlHttpClient.h"
#include "platform/network/SocketUdpClient.h"
#include "tests/ads/FrameLoop.h"
#include "tests/ads/ScriptedSdk.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MAdsTest : public testing::Test, public FrameLoop {
protected:
    MAdsTest() {
        ads.Initialize();
        // Discards the calls that initialising made, so that each test starts from an empty list.
        sdk.TakeCalls();
    }

    std::function<void()> Note(std::string text) {
        return [this, text] { heard += text; };
    }

    // Starts a wait of that many seconds and records each count it reports, followed by the
    // verdict.
    void Check(int seconds) {
        heard.clear();
        ads.CheckRevardedAdReady(seconds, Note("ready"), Note("not ready"),
                                 [this](int waited) { heard += std::to_string(waited) + ' '; });
    }

    LogCapture log;
    std::string heard;
    CurlHttpClient http;
    SocketUdpClient udp;
    NetworkSettings network;
    MInternet internet{http, udp, network, scheduler};
    ScriptedSdk sdk;
    AdsSettings settings{"", "page", "video"};
    MachineIdentity identity;
    MAds ads{internet, sdk, settings, identity, scheduler, mainThread};
};

TEST_F(MAdsTest, FailsARequestThatCannotBeServed) {
    // The first round has the rewarded unit ready but the SDK not initialised; the second is
    // initialised but has only the interstitial ready. Both must fail at once, without a frame
    // being stepped.
    for (const bool initialized : {false, true}) {
        sdk.initialized = initialized;
        sdk.ready = {initialized ? "page" : "video"};
        log.lines.clear();
        ads.ShowRewarded(Note("success"), Note("failure"));
        EXPECT_EQ(std::exchange(heard, {}), "failure");
        EXPECT_THAT(log.lines, ElementsAre("error: Show Rewarded failed!!!"));
    }
    // Empty callbacks are allowed. The log was last cleared in the second round, so the two lines
    // are that round's failure and this one.
    ads.ShowRewarded({}, {});
    EXPECT_THAT(log.lines, testing::SizeIs(2));
    EXPECT_THAT(sdk.TakeCalls(), IsEmpty());
}

TEST_F(MAdsTest, PassesOnARequestThatCan) {
    sdk.FinishInitializing();
    Step();
    sdk.ready = {"video"};
    // The rewarded advert's loading was logged before this point, which is why only the showing
    // remains in the log although both calls are still in the SDK's list.
    log.lines.clear();
    ads.ShowRewarded(Note("success"), Note("failure"), "shop");
    EXPECT_THAT(sdk.TakeCalls(), ElementsAre("load video", "show video at shop"));
    EXPECT_THAT(log.lines, ElementsAre("warning: ShowRewardedAd - Showing"));
    EXPECT_EQ(heard, "");

    sdk.Raise(AdEvent::RewardReceived);
    Step();
    EXPECT_EQ(heard, "success");
}

TEST_F(MAdsTest, ShowsAnInterstitialOnlyWithABackendThatHasOne) {
    ads.ShowInterstitial();
    sdk.ready = {"page"};
    // This temporary object was never initialised, so it shows nothing and logs nothing, even with
    // the unit ready. That is why three requests leave only two lines.
    MAds(internet, sdk, settings, identity, scheduler, mainThread).ShowInterstitial();
    ads.ShowInterstitial();
    EXPECT_THAT(sdk.TakeCalls(), ElementsAre("show page"));
    EXPECT_THAT(log.lines, ElementsAre("warning: ShowInterstitial - Ad not ready",
                                       "warning: ShowInterstitial - Showing"));
}

TEST_F(MAdsTest, LoadsWhatIsMissingWhenTheNetworkReturns) {
    // Goes offline and back, and returns just the calls which that caused. Units that are already
    // ready are not loaded again.
    const auto reconnect = [&] {
        internet.IsInternet.Set(false);
        internet.IsInternet.Set(true);
        return sdk.TakeCalls();
    };
    EXPECT_THAT(reconnect(), ElementsAre("load video", "load page"));
    sdk.ready = {"video"};
    EXPECT_THAT(reconnect(), ElementsAre("load page"));
    ads.Dispose();
    EXPECT_THAT(reconnect(), IsEmpty());
}

TEST_F(MAdsTest, AReadinessWaitRunsOut) {
    // A wait of zero seconds gives its count and its verdict before any frame is stepped.
    Check(0);
    EXPECT_EQ(heard, "0 not ready");

    Check(5);
    // After 159 frames the count stands at 4. The 160th brings both the 5 and the verdict.
    RunFor(5 - kFrameSeconds);
    EXPECT_EQ(heard, "0 1 2 3 4 ");
    Step();
    EXPECT_EQ(heard, "0 1 2 3 4 5 not ready");
}

TEST_F(MAdsTest, AReadinessWaitEndsWithTheSecondInWhichAnAdvertArrives) {
    Check(5);
    RunFor(1.5f);
    // Readiness is looked at on whole seconds, so an advert that arrives at 1.5 is reported at 2,
    // and the frames after that add nothing.
    sdk.ready = {"video"};
    RunFor(5);
    EXPECT_EQ(heard, "0 1 2 ready");

    heard.clear();
    // With an advert ready the answer comes at once, and the callback for the count may be left
    // out.
    ads.CheckRevardedAdReady(5, Note("ready"), Note("not ready"));
    EXPECT_EQ(heard, "ready");
}

TEST_F(MAdsTest, DisposalCancelsAReadinessWait) {
    Check(5);
    RunFor(1.5f);
    ads.Dispose();
    // Long enough for the wait to have run out, yet neither a further count nor a verdict may
    // arrive.
    RunFor(5);
    EXPECT_EQ(heard, "0 1 ");
}

TEST(AdsSettingsTest, TheShippedFilesLoad) {
    const Assets assets({CAROUSEL_SOURCE_DIR "/data"});
    // `FieldsAre` goes by the order and number of the fields, so a change to either struct must be
    // repeated here.
    EXPECT_THAT(AdsSettings::Load(assets), testing::FieldsAre("", "", "7d05b9e2c81f64a3"));
    EXPECT_THAT(NetworkSettings::Load(assets),
                testing::FieldsAre(testing::StartsWith("https://"), testing::Not(IsEmpty()), 123));
}

} // namespace
} // namespace carousel
