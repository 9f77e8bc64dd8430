/*
 * Tests the counters, the safe area, the boosts, the settings and the popups by playing through
 * the game's own buttons. Each test is itself a headless game with a save at level 12, and
 * launches once its devices are set up. `Press` lets a quarter of a second pass after its tap,
 * which the timed checks have to allow for. A second launch keeps the store and the fakes, so it
 * serves as a restart.
 */
#include "tests/support/HeadlessGame.h"
#include "ui/boosts/TimeBoost.h"
#include "ui/controls/SafeArea.h"
#include "ui/controls/SpecialButton.h"
#include "ui/popups/BuySlotPopup.h"
#include "ui/popups/OuchPopup.h"
#include "ui/popups/RemoveAdsPopup.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public testing::Test, public HeadlessGame {
protected:
    HudTest() : HeadlessGame(SaveAtLevel(12)) {}

    void PlayWith(int money) {
        // Has to be in the store before the launch, so that the game starts with it.
        store.values["Money"] = money;
        Play();
        Wait(1);
    }

    void WatchAdvert(float seconds) {
        Wait(seconds);
        Press("Advert/Close");
        Wait(0.5f);
    }
};

TEST_F(HudTest, CountersStepToTheirValueHoweverItChangesOnTheWay) {
    PlayWith(255);
    EXPECT_TRUE(Reads("Level 13") && Reads("255"));
    // On the way from 255 to 155 the counter moves by 10 at a time: it shows 245 at once and 235
    // after another 0.05 s.
    Data().Money.Set(155);
    EXPECT_TRUE(Reads("245"));
    Wait(0.05f);
    EXPECT_TRUE(Reads("235"));
    // This is the number already on show, so a step left over from the way to 155 would carry the
    // counter past it within the second.
    Data().Money.Set(235);
    Wait(1);
    EXPECT_TRUE(Reads("235"));
}

TEST_F(HudTest, TheHudKeepsClearOfANotchAndAHomeBar) {
    Launch();
    // Copied as plain positions, because the second launch destroys these nodes.
    const Vec2 menu = PlaceOf(Find("Menu"));
    const Vec2 boost = PlaceOf(Find("TimeBoost"));
    screen.safeArea = {{0, 30}, {1080, 1830}};
    Launch();
    EXPECT_NEAR(PlaceOf(Find("Menu")).y, menu.y - 30, 0.01f);
    EXPECT_NEAR(PlaceOf(Find("TimeBoost")).y, boost.y + 10, 0.01f);

    // A `Ref` turns false once its component is gone. Without a RectTransform the component must
    // log the error and be gone after one frame.
    const Ref<SafeArea> misplaced = Find("Hud").AddChild("Point").Add<SafeArea>();
    Step();
    EXPECT_FALSE(misplaced);
    EXPECT_THAT(Errors(),
                ElementsAre("error: Cannot apply safe area - no RectTransform found on Point"));
}

TEST_F(HudTest, TheTimeBoostIsPaidOnceAndLastsTenSecondsThroughAPause) {
    PlayWith(200);
    const Image& fill = *Find("TimeBoost").Child(1).Child(0).Get<Image>();
    EXPECT_EQ(fill.fillAmount, 0);
    Press("TimeBoost");
    // Falls while the first boost is running, so it must cost nothing: 200 less one price of 100
    // leaves 100.
    Press("TimeBoost");
    EXPECT_EQ(store.Int("Money"), 100);
    Press("Menu");
    // The three presses take about 0.8 s from the first tap if no button has to be waited for. The
    // checks then fall at about 9.8 s and 10.1 s, on either side of the ten.
    Wait(9);
    EXPECT_EQ(Hub().TimeScale.Value(), 0.25f);
    Wait(0.3f);
    EXPECT_EQ(Hub().TimeScale.Value(), 1);
    EXPECT_EQ(fill.fillAmount, 1);
}

TEST_F(HudTest, ShortOfMoneyABoostCostsAWholeAdvert) {
    PlayWith(200);
    int sweeps = 0;
    DisposableGroup group;
    Hub().ClearInventoryCommand.Subscribe(group, [&] { ++sweeps; });
    const Image& currency = *Find("ClearBoost/Cost").Child(0).Get<Image>();
    Press("ClearBoost");
    // The 100 left still pays for another boost, so the price stays in coins. The next press
    // brings the money to 0, and the button offers an advert instead.
    EXPECT_TRUE(IsShown("ClearBoost/Label"));
    EXPECT_EQ(currency.sprite, &Get<SpriteLibrary>().Get("ui/coin"));
    Press("ClearBoost");
    EXPECT_FALSE(IsShown("ClearBoost/Label"));
    EXPECT_EQ(currency.sprite, &Get<SpriteLibrary>().Get("ui/advert"));

    // The two paid presses have brought the count to 2. An advert closed after 4 s adds nothing,
    // and one closed after 5 s adds the third sweep.
    for (const auto& [seconds, expected] : {std::pair(4.0f, 2), std::pair(5.0f, 3)}) {
        Press("ClearBoost");
        EXPECT_TRUE(IsPaused());
        EXPECT_FALSE(CanTap(Find("Menu")));
        WatchAdvert(seconds);
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(sweeps, expected);
        EXPECT_EQ(store.Int("Money"), 0);
    }

    Press("TimeBoost");
    // `Tap` takes a single frame where `Press` would wait longer, so the boost asks for an advert
    // again right after the last one closed. That request must fail with an error and leave the
    // game unpaused.
    Tap(PlaceOf(Find("Advert/Close")));
    Step();
    Tap(PlaceOf(Find("TimeBoost")));
    EXPECT_THAT(Errors(), ElementsAre("error: Show Rewarded failed!!!"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(HudTest, TheSettingsSwitchTheDevicesAndSurviveARestart) {
    Launch();
    EXPECT_EQ(audio.heard["click"], 0);
    EXPECT_EQ(audio.looping, "theme");
    Press("LevelPopup/Start");
    Press("Menu");
    EXPECT_TRUE(IsPaused());
    // One for each of the two presses so far, and no other preset.
    EXPECT_THAT(haptics.felt, ElementsAre(std::pair(HapticPreset::Selection, 2)));

    audio.heard.clear();
    Press("SettingsPopup/Music");
    EXPECT_EQ(audio.looping, "");
    Press("SettingsPopup/Sound");
    Press("SettingsPopup/Vibration");
    // Only one of the three presses is heard, because the second switches the sound off.
    EXPECT_EQ(audio.heard["click"], 1);

    audio.heard.clear();
    haptics.felt.clear();
    // The records were cleared above because the fakes outlive the game. What follows shows
    // whether the new game took its settings from the store.
    Play();
    Press("Menu");
    EXPECT_FALSE(Reads("On"));
    EXPECT_TRUE(audio.looping.empty() && audio.heard.empty() && haptics.felt.empty());
    Press("SettingsPopup/Music");
    EXPECT_EQ(audio.looping, "theme");
    Press("SettingsPopup/Close");
    EXPECT_FALSE(IsPaused());
}

TEST_F(HudTest, ThePopupsThatNothingOpensWork) {
    PlayWith(0);
    Get<MPopup>().Open<BuySlotPopup>(false);
    Press("BuySlotPopup/Buy");
    EXPECT_EQ(store.Int("CountBuySlots"), 5);

    int rewards = 0;
    // The advert closed after one second earns nothing and the one watched for five does, which
    // makes one reward in all. The popup must close and the game resume in both cases.
    for (const float seconds : {1.0f, 5.0f}) {
        Get<MPopup>().Open<RemoveAdsPopup>(true)->SetReward([&] { ++rewards; });
        Press("RemoveAdsPopup/Watch");
        WatchAdvert(seconds);
        EXPECT_FALSE(IsPaused() || IsShown("RemoveAdsPopup/Body"));
    }
    EXPECT_EQ(rewards, 1);

    OuchPopup& notice = The<OuchPopup>();
    notice.CheckOpen(0);
    EXPECT_FALSE(notice.IsOpen());
    // The same call that did nothing a moment ago must now open the popup. `Press` throws if the
    // button is out of reach, so it also checks that it did.
    Data().GameState.Set(false);
    notice.CheckOpen(0);
    Press("OuchPopup/Reward");
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace carousel
