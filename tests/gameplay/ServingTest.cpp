/*
 * Serves passengers on a two-cell belt and checks what follows: payment, wins, the strip of stored
 * bags, the countdown to a loss and the popups. Tests order bags and passengers through the hub's
 * commands, tap bags and let time pass. A tapped bag goes to a waiting passenger of its colour
 * with room for it, or else into the strip, so the order of taps and calls matters. Many waits end
 * just before or after an event, and changing them changes what is tested.
 */
#include "gameplay/popups/LosePopup.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Invariants.h"

#include <gmock/gmock.h>

#include <set>

namespace carousel {
namespace {

using enum ConveyorType;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two passengers of colour 0 to serve. They and the bags come only when a test sends them.
class ServingTest : public testing::Test, public HeadlessGame {
protected:
    ServingTest() {
        Level level = PlainLevel({{8, LineDownStart}, {15, LineDown}});
        level.WinsCount = 2;
        // An hour between bags is longer than these tests play, so the level's own timer adds
        // none.
        level.TimeBetweenBagCreation = 3600;
        store.values = SaveWith(level);
        Play();
    }

    void TearDown() override {
        // Over several frames, since a pause is only a fault if it lasts.
        Invariants invariants(*this);
        for (int frame = 0; frame < 10; ++frame, Step())
            EXPECT_EQ(invariants.FindFault(), "");
        // Each also accepts an empty list: this message may appear but does not have to, and
        // another error fails the test.
        EXPECT_THAT(Errors(), Each("error: Not next cell"));
    }

    /// Each as soon as the one before has flown clear, so that they are in flight together.
    void TapBags(std::initializer_list<int> colours) {
        // A tapped bag leaves the belt, so the front one is the bag just ordered, provided the
        // belt was empty before. Its colour must be set before the tap, which decides where it
        // goes.
        for (const int colour : colours) {
            Hub().CreateItem.Execute();
            Step();
            Bags().front()->SetValue(colour);
            ASSERT_TRUE(WaitUntil([&] { return CanTap(Bags().front()->GetNode()); }, 0.1f));
            Tap(*Bags().front());
        }
    }

    void CallPassenger() { Hub().CreateOrderCommand.Execute(); }

    void ServeOne() {
        CallPassenger();
        TapBags({0, 0, 0});
    }

    void BlockTheDropoff() {
        // The second order comes a frame after the first, while that bag still stands on the
        // starting cell. It finds no room and starts the countdown instead of adding a bag.
        Hub().CreateItem.Execute();
        Step();
        Hub().CreateItem.Execute();
    }

    // Counts bags in flight and in the strip too, which Bags() leaves out, and so shows whether a
    // bag taken away was also released.
    long BagsInUse() const {
        return std::ranges::count_if(All<BagItem>(), &BagItem::IsActiveAndEnabled);
    }
};

TEST_F(ServingTest, BagsAndPassengersComeInTheLevelsColoursAndEachLooksItsOwn) {
    Data().GetCurrentLevel().CountTypesItems = 10;
    Data().GetCurrentLevel().PassengersCountClicker = 3;
    const GameSettings& settings = Get<GameSettings>();
    std::set<std::string> bagDrawings;
    std::set<std::string> cartDrawings;
    for (int round = 0; round < 100; ++round) {
        Hub().RestartGame.Execute();
        Hub().CreateItem.Execute();
        CallPassenger();
        Step();
        const BagItem& bag = *Bags().at(0);
        const Sprite* picture = bag.GetNode().Get<Image>()->sprite;
        ASSERT_EQ(picture, settings.bagsSprites.at(bag.ID()));
        bagDrawings.insert(picture->svg);

        // The card's first children are the cart and its three places.
        const Node& card = Passenger()->GetNode();
        const int wanted = Passenger()->ID();
        ASSERT_EQ(card.Child(0).Get<Image>()->sprite, settings.cartSprites.at(wanted));
        for (const int place : {1, 2, 3})
            ASSERT_EQ(card.Child(place).Get<Image>()->sprite, settings.bagsSprites.at(wanted));
        cartDrawings.insert(settings.cartSprites.at(wanted)->svg);
    }
    // The sets hold the drawings themselves, so two colours sharing a picture would leave them
    // short. If ten colours are equally likely, a hundred rounds miss one with a chance of about
    // 10 x 0.9^100, less than 0.0003.
    EXPECT_EQ(bagDrawings.size(), 10u);
    EXPECT_EQ(cartDrawings.size(), 3u);
}

TEST_F(ServingTest, APassengerTakesThreeBagsPaysAndIsCountedOnceGone) {
    Hub().Pause.Set(true);
    CallPassenger();
    EXPECT_FALSE(Passenger()) << "nobody comes during a pause";
    Hub().Pause.Set(false);
    CallPassenger();
    CallPassenger();
    EXPECT_EQ(Get<Orders>().GetOrders().size(), 1u);
    // The 1 matches nobody and goes to the strip, while the three 0s fill the passenger. A fourth
    // 0 then finds no place and is stored too.
    TapBags({0, 1, 0, 0});
    EXPECT_TRUE(Reads("3/3"));
    TapBags({0});
    EXPECT_THAT(Stored(), ElementsAre(1, 0, -1, -1, -1, -1, -1));

    // Payment falls between 1.35 and 1.55 seconds after the last tap. The passenger is counted
    // later still, so 0/2 is right at first.
    Wait(1.35f);
    EXPECT_EQ(store.Int("Money"), 250);
    Wait(0.2f);
    EXPECT_EQ(store.Int("Money"), 255);
    EXPECT_TRUE(Reads("0/2"));
    Wait(0.5f);
    EXPECT_TRUE(Reads("1/2"));
    EXPECT_EQ(BagsInUse(), 2);

    CallPassenger();
    EXPECT_EQ(Passenger()->Workload(), 1) << "the stored bag of its colour is handed over";
}

TEST_F(ServingTest, ADoubleTapOnTheWinPopupGoesOnByOneLevel) {
    for (int i = 0; i < 2; ++i)
        ServeOne(), Wait(2.4f);
    EXPECT_TRUE(IsPaused());
    // 250 at the start, 5 for each of the two passengers and 25 more with the win.
    EXPECT_EQ(store.Int("Money"), 285);
    EXPECT_TRUE(std::ranges::none_of(Board().Cells(), &Cell::Item));

    for (int i = 0; i < 2; ++i)
        Tap(PlaceOf(Find("WinPopup/Next")));
    EXPECT_EQ(store.Int("CurrentLevel"), 1);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(log.Count("info: analytics LevelStart level=1"), 2);
}

TEST_F(ServingTest, NothingOfARemovedPassengerActsOnTheNewLevel) {
    // At 0.2 seconds the bags are still in flight, and at 1.0 they have landed but nothing is paid
    // yet. Both must stop with the restart.
    for (const float secondsBeforeRestart : {0.2f, 1.0f}) {
        ServeOne();
        Wait(secondsBeforeRestart);
        Hub().RestartGame.Execute();
        EXPECT_EQ(BagsInUse(), 0);
        CallPassenger();
        Wait(3);
        EXPECT_TRUE(Reads("0/3") && Reads("0/2"));
        EXPECT_EQ(Passenger()->GetNode().LocalPosition(), Vec2());

        TapBags({0, 0, 0});
        Wait(3);
        EXPECT_TRUE(Reads("1/2"));
        Hub().RestartGame.Execute();
    }
}

TEST_F(ServingTest, TheStripGroupsColoursClearsSetsAndRefusesBagsWhenFull) {
    // The strip goes 1, 12, 123, 1123, 11223, 112234, 1112234. It is then full, even though three
    // 1s are about to go, and the 5 stays on the belt.
    TapBags({1, 2, 3, 1, 2, 4, 1, 5});
    EXPECT_THAT(Stored(), ElementsAre(1, 1, 1, 2, 2, 3, 4));
    EXPECT_EQ(Bags().size(), 1u);

    Wait(0.35f);
    EXPECT_EQ(haptics.felt[HapticPreset::HeavyImpact], 0) << "the third has not landed";
    Wait(0.75f);
    EXPECT_EQ(haptics.felt[HapticPreset::HeavyImpact], 3);
    Tap(*Bags().front());
    EXPECT_THAT(Stored(), ElementsAre(5, 2, 2, 3, 4, -1, -1));
    EXPECT_EQ(BagsInUse(), 5);
}

TEST_F(ServingTest, AStoredBagCanBeTappedOverToItsPassenger) {
    TapBags({0});
    CallPassenger();
    Wait(0.6f);
    EXPECT_EQ(Passenger()->Workload(), 0) << "it was in flight when the passenger came";
    Tap(*Get<Inventory>().Slots()[0]);
    EXPECT_EQ(Passenger()->Workload(), 1);
    EXPECT_THAT(Stored(), Each(-1));
}

TEST_F(ServingTest, ARestartAtAnyMomentOfASetOrSweepReleasesEachBagOnceAndSparesTheNext) {
    // Three of a colour clear by themselves; 1, 1, 2 is no set and is swept by clearing the first
    // slot.
    for (const bool sweep : {false, true}) {
        for (float seconds = 0.1f; seconds < 1.3f; seconds += 0.15f) {
            TapBags({1, 1, sweep ? 2 : 1});
            if (sweep)
                Get<Inventory>().Slots()[0]->Clear();
            Wait(seconds);
            Hub().RestartGame.Execute();
            Step();
            // This bag goes into slot 0, which the old bags used too. A step left over from them
            // could take it away.
            TapBags({4});
            Wait(1.5f);
            EXPECT_THAT(Stored(), ElementsAre(4, -1, -1, -1, -1, -1, -1)) << seconds;
            EXPECT_EQ(BagsInUse(), 1);
            Hub().RestartGame.Execute();
        }
    }
}

TEST_F(ServingTest, TheSweepSkipsNoSlotWhileTheStripIsResortedAndKeepsNewerBags) {
    TapBags({1, 2, 3, 4, 5, 6, 7});
    Wait(0.6f);
    Hub().ClearInventoryCommand.Execute();
    // The sweep is still under way when the new 7 comes. A skipped slot would leave fewer than six
    // free, and sweeping the new bag too would leave seven.
    Wait(0.85f);
    TapBags({7});
    Wait(2);
    EXPECT_THAT(Stored(), testing::Contains(-1).Times(6));
    EXPECT_EQ(Get<Inventory>().Slots()[0]->SettledItem()->ID(), 7);
}

TEST_F(ServingTest, TheCountdownBeginsAgainAfterAPauseAndEndsInTheLosePopup) {
    BlockTheDropoff();
    // The number starts at 5 and falls once a second, so it is 3 after 2.2 seconds. The loss comes
    // at about six.
    Wait(2.2f);
    EXPECT_TRUE(Reads("3"));
    EXPECT_TRUE(CanTap(Bags().front()->GetNode()));
    Hub().Pause.Set(true);
    Wait(9);
    Hub().Pause.Set(false);
    EXPECT_TRUE(Reads("5"));
    Wait(5.9f);
    EXPECT_FALSE(IsShown("LosePopup/Body"));
    Wait(0.4f);
    EXPECT_EQ(log.Count("info: analytics LevelFail level=0 attemptNum=2"), 1);
    EXPECT_FALSE(IsPaused() || CanTap(Bags().front()->GetNode()));

    Press("LosePopup/Try again");
    EXPECT_THAT(Bags(), IsEmpty());
}

TEST_F(ServingTest, TheTimeBoostSlowsTheCountdownWhileTheLightBlinksOn) {
    Hub().TimeScale.Set(0.25f);
    BlockTheDropoff();
    // The offset puts each sample in the middle of a half-second blink: off at 0.25, red at 0.75.
    // The light keeps real time, while one count takes 1 / 0.25 = 4 seconds, so the 4 is there at
    // 4.25.
    Wait(0.25f);
    for (int half = 0; half < 8; ++half, Wait(0.5f)) {
        const bool red = half % 2 == 1;
        EXPECT_EQ(Shows("belt/alarm"), red) << half;
        EXPECT_EQ(Shows("belt/dropoff_red"), red) << half;
        EXPECT_EQ(Reads("5"), half == 0) << half;
    }
    EXPECT_TRUE(Reads("4"));
}

TEST_F(ServingTest, ATickThatFindsTheSpotFreeSavesTheLevel) {
    BlockTheDropoff();
    // By now the first bag has moved on, so the third order finds room and ends the countdown.
    // Three orders, one of them refused, make two bags.
    Wait(3);
    Hub().CreateItem.Execute();
    Wait(9);
    EXPECT_EQ(Bags().size(), 2u);
    EXPECT_FALSE(IsShown("LosePopup/Body") || Shows("ui/countdown"));
}

TEST_F(ServingTest, AWinBehindTheLosePopupTakesItsPlace) {
    ServeOne();
    Wait(2.4f);
    ServeOne();
    Wait(1);
    Get<MPopup>().Open<LosePopup>(false);
    Wait(1.5f);
    Press("WinPopup/Next");
    EXPECT_FALSE(IsPaused() || IsShown("LosePopup/Backdrop"));
}

TEST_F(ServingTest, ClosingTheSettingsOverAWinRevivesNoCountdown) {
    ServeOne();
    Wait(2.4f);
    ServeOne();
    BlockTheDropoff();
    // The menu stops the countdown, and closing it would normally begin it again. The win comes in
    // between, and the eight seconds below outlast the six a countdown needs.
    Press("Menu");
    Wait(2.4f);
    Press("SettingsPopup/Close");
    Wait(8);
    EXPECT_EQ(log.Count("info: analytics LevelFail"), 0);
    EXPECT_TRUE(CanTap(Find("WinPopup/Next")));
}

} // namespace
} // namespace carousel
