/*
 * Plays the tutorial headlessly, from the first framed bag to a won first level. Each test
 * prepares the store, starts the game, then taps and waits while checking the pause, the lesson
 * text, the shading and the saved "TutorialStep". That step links the cases: it reads 1 during the
 * bag lesson, can be preset to resume at a later lesson, and reads 4 once all three are done. Two
 * helpers are shared: one probes the overlay's geometry, the other lets a simulated player finish
 * the level while the invariants are watched.
 */
#include "tests/support/Invariants.h"
#include "tests/support/SimplePlayer.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

constexpr const char* kBagLesson = "Collect luggage to help the passengers";
constexpr const char* kPassengerLesson =
    "Collect 3 bags of the same color and deliver to passengers";
constexpr const char* kStorageLesson = "You have 7 additional slots for temporary luggage storage";

class TutorialTest : public testing::Test, public HeadlessGame {
protected:
    static Rect AreaOf(const Node& node) {
        return {node.LocalToWorld().Point(node.LocalRect().min),
                node.LocalToWorld().Point(node.LocalRect().max)};
    }

    /// Everything is shaded but the target, and the message keeps off it.
    void ExpectHoleOver(const Node& target) {
        const Node& overlay = Find("Tutorial");
        const auto shades = [&](Vec2 point) {
            int count = 0;
            // The overlay's first four children are taken to be the shading bands, so their order
            // in the scene matters here.
            for (int band = 0; band < 4; ++band)
                count += AreaOf(overlay.Child(band)).Contains(point);
            return count;
        };
        const Rect hole = AreaOf(target);
        // Probes 16 points just inside and just outside the hole's edges, as fractions of its
        // size. {0.02, 0.98} is inside and must be clear; {-0.02, 0.98} is outside and must lie
        // under exactly one band, which catches overlaps as well as gaps.
        for (const float x : {-0.02f, 0.02f, 0.98f, 1.02f}) {
            for (const float y : {-0.02f, 0.02f, 0.98f, 1.02f})
                EXPECT_EQ(shades(hole.At({x, y})), kUnitRect.Contains({x, y}) ? 0 : 1);
        }
        const Rect message = AreaOf(*Find("Tutorial/Label").Parent());
        EXPECT_TRUE(message.min.y >= hole.max.y || message.max.y <= hole.min.y);
    }

    void ExpectToWinTheFirstLevel() {
        SimplePlayer player(*this);
        Invariants invariants(*this);
        std::string fault;
        EXPECT_TRUE(player.PlayUntil(
            [&] {
                // A fault also ends the run, so the text is kept outside the lambda and compared
                // afterwards. Otherwise a broken invariant would look like a win.
                fault = invariants.FindFault();
                return !fault.empty() || Data().CurrentLevel.Value() == 1;
            },
            120));
        EXPECT_EQ(fault, "");
        EXPECT_EQ(store.Int("TutorialStep"), 4);
    }
};

TEST_F(TutorialTest, LeadsANewPlayerThroughItsThreeLessons) {
    Play();
    ASSERT_TRUE(WaitUntil([&] { return IsPaused(); }, 6));
    ASSERT_TRUE(Reads(kBagLesson) && Passenger());
    BagItem& first = *Bags().back();
    // With IDs that are not negative, the sum is 0 only if both the framed bag and the passenger
    // have ID 0.
    EXPECT_EQ(first.ID() + Passenger()->ID(), 0);
    EXPECT_EQ(Bags().front()->ID(), 1);
    ExpectHoleOver(first.GetNode());
    // The bag lesson does not accept a tap just anywhere, unlike the two that follow, so the step
    // stays at 1.
    Tap(Vec2{0, 0});
    EXPECT_EQ(store.Int("TutorialStep"), 1);
    for (const char* control : {"ClearBoost", "TimeBoost", "Menu"}) {
        Tap(PlaceOf(Find(control)));
        EXPECT_TRUE(IsPaused() && store.Int("Money") == 250) << control;
    }
    EXPECT_FALSE(IsShown("SettingsPopup/Body"));
    EXPECT_TRUE(CanTap(Bags().front()->GetNode()));

    Tap(first);
    Wait(1);
    EXPECT_TRUE(Reads(kPassengerLesson) && Reads("1/3") && IsPaused());
    ExpectHoleOver(Passenger()->RectTransform());
    // The tap lands on the menu button but counts as a tap anywhere: it brings on the next lesson.
    Tap(PlaceOf(Find("Menu")));
    EXPECT_TRUE(Reads(kStorageLesson));
    ExpectHoleOver(Get<Inventory>().GetNode());
    Tap(Vec2{0, 0});
    EXPECT_FALSE(IsPaused() || Reads(kStorageLesson));
    EXPECT_TRUE(CanTap(Find("Menu")) && CanTap(Find("ClearBoost")));
    EXPECT_EQ(store.Int("TutorialStep"), 4);
}

TEST_F(TutorialTest, CanBeFinishedHoweverLongThePlayerWaitedToStart) {
    // The two timers, of 2.2 and 3 seconds, come round together every 33.
    frameSeconds = 1.0f / 30;
    int pausesBeforeAPassenger = 0;
    // Tries 83 waits, from 0 to 32.8 seconds in steps of 0.4, to cover one full 33-second cycle of
    // the two timers.
    for (int tenths = 0; tenths < 330; tenths += 4) {
        SCOPED_TRACE(tenths);
        store.values.clear();
        Launch();
        Wait(static_cast<float>(tenths) / 10);
        Press("LevelPopup/Start");
        ASSERT_TRUE(WaitUntil([&] { return IsPaused(); }, 6));
        // Adds 1 when the pause arrives before any passenger. The check after the loop proves that
        // the sweep met this case at least once.
        pausesBeforeAPassenger += !Passenger();
        ExpectToWinTheFirstLevel();
    }
    EXPECT_GT(pausesBeforeAPassenger, 0);
}

TEST_F(TutorialTest, TheFirstPassengerIsHandedTheFramedBagAndNeverOneOfAnotherColour) {
    // The counter is the game's own seed, not a local, so each pass plays with a different one.
    for (seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Level level = PlainLevel({{8, ConveyorType::LineDownStart},
                                  {15, ConveyorType::LineDown},
                                  {22, ConveyorType::LineDown}});
        level.PassengersCountClicker = 2;
        store.values = SaveWith(level);
        store.values.erase("TutorialStep");
        Play();
        // The framed bag or the second, which has the other colour, is stored before anybody comes.
        ASSERT_TRUE(WaitUntil([&] { return IsPaused(); }, 6));
        // Seeds 1 to 6 store the other colour and 7 to 12 the framed bag. Only the latter may end
        // up with the passenger, hence the counts of 0 and 1 below.
        const bool framed = seed > 6;
        Tap(framed ? *Bags().back() : *Bags().front());
        Wait(1);
        Hub().CreateOrderCommand.Execute();
        EXPECT_EQ(Passenger()->ID(), 0);
        EXPECT_EQ(std::ssize(Passenger()->Bags()), framed ? 1 : 0);
        EXPECT_EQ(Passenger()->Workload(), framed ? 1 : 0);
    }
}

TEST_F(TutorialTest, ResumesAfterQuittingInEachLesson) {
    // The saved step and the expected lesson advance together: 1 with the bags, 2 with the
    // passengers, 3 with the storage.
    for (int step = 1; const char* lesson : {kBagLesson, kPassengerLesson, kStorageLesson}) {
        store.values = {{"TutorialStep", step++}};
        Launch();
        EXPECT_TRUE(IsPaused()) << "the start popup's pause is not the tutorial's to lift";
        Press("LevelPopup/Start");
        EXPECT_TRUE(WaitUntil([&] { return Reads(lesson); }, 4));
        ExpectToWinTheFirstLevel();
    }

    // A save on a later level without a tutorial step must not start the tutorial.
    store.values = {{"CurrentLevel", 5}};
    Play();
    Wait(5);
    EXPECT_EQ(store.Int("TutorialStep"), 0);
}

TEST_F(TutorialTest, TheThirdLessonWaitsUnseenForAPassenger) {
    store.values = {{"TutorialStep", 2}};
    Play();
    ASSERT_TRUE(WaitUntil([&] { return Reads(kPassengerLesson); }, 4));
    Hub().RestartGame.Execute();
    // One tap closes the passenger lesson. The spare ones must not finish the storage lesson
    // before it is shown, so the step stops at 3 and not 4.
    for (int i = 0; i < 3; ++i)
        Tap(Vec2{0, 0});
    EXPECT_FALSE(Reads(kPassengerLesson));
    EXPECT_EQ(store.Int("TutorialStep"), 3);
    EXPECT_TRUE(WaitUntil([&] { return Reads(kStorageLesson); }, 4));
}

} // namespace
} // namespace carousel
