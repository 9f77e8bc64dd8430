/*
 * Sends single bags over small boards and checks how they move, queue, teleport, switch lanes and
 * get picked up. Build writes a level into the store and starts the game on it; Send puts a bag on
 * a start cell and returns it. Most checks compare a bag's offset from a cell's centre with the
 * expected one, or time how long it takes to get there. Cells are numbered in rows of seven, so
 * the cell below is 7 higher.
 */
#include "gameplay/board/Switcher.h"
#include "tests/support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using enum ConveyorType;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// Bags come only when a test sends them.
class BagTest : public testing::Test, public HeadlessGame {
protected:
    void Build(std::vector<CellValue> cells, std::vector<int> in = {}, std::vector<int> out = {}) {
        Level level = PlainLevel(std::move(cells));
        // An hour between bags keeps the game's own timer out of the test.
        level.TimeBetweenBagCreation = 3600;
        level.portalInId = std::move(in);
        level.portalOutId = std::move(out);
        store.values = SaveWith(level);
        // Cleared before Play, so errors logged while this level starts still count, but those of
        // an earlier board do not.
        log.lines.clear();
        Play();
    }

    BagItem& Send(int cell) {
        // A copy taken beforehand is the only way to tell which bag is new. The frame stepped
        // below must bring it, as the search result is used unchecked.
        const std::vector<BagItem*> before = Bags();
        Board().CreateItem(Board().Cells()[cell]->GetNode());
        Step();
        return **std::ranges::find_if(Bags(),
                                      [&](auto* bag) { return !std::ranges::count(before, bag); });
    }

    /// From the centre of a cell, in canvas units.
    Vec2 Offset(const BagItem& bag, int cell) const {
        return PlaceOf(bag.GetNode()) - PlaceOf(Board().Cells()[cell]->GetNode());
    }

    double SecondsToReach(const BagItem& bag, int cell, Vec2 offset) {
        const double start = secondsPlayed;
        EXPECT_TRUE(WaitUntil([&] { return Distance(Offset(bag, cell), offset) < 0.01f; }, 20));
        return secondsPlayed - start;
    }
};

TEST_F(BagTest, RidesAtTheLevelsPaceAndFollowsSpeedAndPause) {
    Build({{8, LineDownStart},
           {15, LineDown},
           {22, TurnDownRight},
           {23, LineRight},
           {24, LineRight}});
    const BagItem& bag = Send(8);
    EXPECT_NEAR(SecondsToReach(bag, 8, {0, -25}), 0.75, 0.02);
    EXPECT_NEAR(SecondsToReach(bag, 15, {0, -25}), 1, 0.02);
    EXPECT_NEAR(SecondsToReach(bag, 22, {25, 0}), 0.8, 0.02);
    Wait(0.5f);
    Hub().Pause.Set(true);
    Wait(2);
    Hub().TimeScale.Set(0.25f);
    Hub().Pause.Set(false);
    // Half of the cell was ridden at full speed before the pause, and the paused seconds do not
    // count. The other half second takes 2 s at a quarter of the speed, and the next cell 4 s.
    EXPECT_NEAR(SecondsToReach(bag, 23, {25, 0}), 2, 0.02);
    EXPECT_NEAR(SecondsToReach(bag, 24, {25, 0}), 4, 0.02);
    // The belt ends at 24, so the bag running off it logs this error.
    EXPECT_THAT(Errors(), ElementsAre("error: Not next cell"));
}

TEST_F(BagTest, AQueueWaitsOutAPauseAndATakenBagStopsWaiting) {
    Build({{8, LineRightStart}, {9, LineRight}, {10, LineRight}});
    BagItem& first = Send(8);
    Wait(1.5f);
    BagItem& second = Send(8);
    Wait(1.5f);
    BagItem& third = Send(8);
    Wait(4);
    EXPECT_NEAR(Offset(first, 10).x - Offset(second, 10).x, 35.5f, 0.6f);

    Hub().Pause.Set(true);
    const Vec2 held = Offset(second, 10);
    // The front bag can be taken during a pause, but the gap it leaves must not be closed until
    // the game goes on.
    Tap(first);
    Wait(1);
    EXPECT_EQ(Offset(second, 10), held);

    Hub().Pause.Set(false);
    Step();
    // The third bag is taken while it queues behind the second. When the second moves on, the
    // third must not take up its ride again.
    Tap(third);
    SecondsToReach(second, 10, {25, 0});
    Wait(1);
    EXPECT_LT(PlaceOf(third.GetNode()).y, -200) << "it must stay in the strip";
}

TEST_F(BagTest, WaitsForATeleportsExitUnlessItIsTaken) {
    Build({{8, LineRightStart}, {9, TeleportRightIn}, {39, TeleportRightOut}}, {9}, {39});
    BagItem& first = Send(8);
    Wait(1.5f);
    BagItem& second = Send(8);
    Wait(4);
    // The first bag stands at the exit with nowhere to go, so the second stops at the centre of
    // the entrance.
    EXPECT_LT(Distance(Offset(second, 9), {}), 0.01f);
    Tap(first);
    EXPECT_LT(SecondsToReach(second, 39, {25, 0}), 1.15);

    BagItem& third = Send(8);
    Wait(3);
    Tap(third);
    // The third bag was waiting at the entrance when it was taken, so nothing that happens to the
    // board may send it through afterwards.
    Hub().ClearGame.Execute();
    Wait(1);
    EXPECT_LT(PlaceOf(third.GetNode()).y, -200) << "it must stay in the strip";
}

TEST_F(BagTest, WaitsForATeleportsExitWhereverThatLies) {
    // Covers two exits in the first column and one in the middle, in each direction, so that
    // waiting does not depend on where the exit lies or faces.
    for (const int exit : {7, 17, 42}) {
        for (const ConveyorType type :
             {TeleportUpOut, TeleportDownOut, TeleportLeftOut, TeleportRightOut}) {
            Build({{11, LineRightStart}, {12, TeleportRightIn}, {exit, type}}, {12}, {exit});
            Send(11);
            Wait(1.5f);
            const BagItem& second = Send(11);
            Wait(4);
            EXPECT_LT(Distance(Offset(second, 12), {}), 0.01f) << exit << ' ' << NameOf(type);
        }
    }

    // Cell 9 is an exit that no teleport leads to; the belts from 8 and 10 both enter it and share
    // the way down to 16.
    Build({{8, LineRightStart}, {10, LineLeftStart}, {9, TeleportDownOut}, {16, LineDown}});
    Send(8), Send(10);
    EXPECT_TRUE(WaitUntil([&] { return Offset(*Bags().back(), 16).y < 0; }, 5))
        << "two belts that run into an exit must not wait for each other";
}

TEST_F(BagTest, ShrinksWithATallBoardOnlyOnTheBeltAndStaysAsEasyToTap) {
    // Cell 57 is in the ninth row, and it makes the board tall enough to be scaled down.
    Build({{1, LineDownStart}, {8, LineDown}, {15, LineDown}, {57, LineDown}});
    const auto scale = [](const BagItem& bag) {
        return bag.GetNode().WorldScale().x / kCanvasScale;
    };
    BagItem& first = Send(1);
    Wait(1.5f);
    BagItem& second = Send(1);
    Wait(4);
    EXPECT_FLOAT_EQ(scale(first), 0.85f);
    EXPECT_NEAR(Offset(second, 15).y - Offset(first, 15).y, 32.6f, 0.6f);

    // A bag measures 44, so a tap counts up to 22 from its centre: 22.5 misses and 21.5 hits. At
    // the scale of 0.85 the bag itself reaches only 18.7.
    Tap(PlaceOf(first.GetNode()) + kRight * 22.5f);
    EXPECT_EQ(Bags().size(), 2u);
    Tap(PlaceOf(first.GetNode()) + kRight * 21.5f);
    // The first bag was tapped with no passenger there and goes to a slot. This brings a
    // passenger, who gets the second.
    Hub().CreateOrderCommand.Execute();
    Tap(second);
    Wait(0.6f);
    EXPECT_EQ(Get<Inventory>().Slots()[0]->SettledItem(), &first);
    EXPECT_THAT(Passenger()->Bags(), ElementsAre(&second));
    for (const BagItem* bag : {&first, &second}) {
        EXPECT_FLOAT_EQ(scale(*bag), 1);
        EXPECT_EQ(bag->GetNode().Size(), Uniform(44));
    }
}

TEST_F(BagTest, ASwitchSendsBothLanesTheWayItStands) {
    for (const int start : {36, 37}) {
        for (const bool state : {true, false}) {
            // The switch at 29 also takes up cell 30, so bags from 36 and 37 enter it on different
            // lanes.
            Build({{start, LineUpStart}, {29, SwitchUp}, {30, LineUp}, {22, LineUp}, {23, LineUp}});
            const Switcher& switcher = The<Switcher>();
            // Waiting for the other state first catches the moment of the change, so the bag is
            // sent with the whole phase still ahead.
            ASSERT_TRUE(WaitUntil([&] { return switcher.State() != state; }, 4));
            ASSERT_TRUE(WaitUntil([&] { return switcher.State() == state; }, 4));
            const double seconds = SecondsToReach(Send(start), state ? 22 : 23, {0, 25});
            // True leads to 22 and false to 23. Keeping the lane, as from 36 to 22, takes 2.75 s,
            // and crossing over takes half a second more.
            EXPECT_NEAR(seconds, state == (start == 36) ? 2.75 : 3.25, 0.02);
        }
    }
}

TEST_F(BagTest, ASwitchThatLeadsNowhereStrandsTheBag) {
    // The first two switches have no belt behind them on either lane. The third lies in the top
    // row, and the fourth in the last column with no room for a second lane.
    const std::vector<CellValue> boards[] = {{{36, LineUpStart}, {29, SwitchUp}},
                                             {{37, LineUpStart}, {29, SwitchUp}},
                                             {{8, LineUpStart}, {0, SwitchUp}, {1, LineUp}},
                                             {{13, LineUpStart}, {6, SwitchUp}}};
    for (const std::vector<CellValue>& cells : boards) {
        // The switch turns every 3 s, so phases 3 s apart meet it in opposite states.
        for (const float phase : {0.0f, 2.0f, 3.0f, 5.0f}) {
            Build(cells);
            Wait(phase);
            const BagItem& bag = Send(cells[0].id);
            Wait(5);
            EXPECT_THAT(Errors(), ElementsAre("error: Not next cell"));
            EXPECT_TRUE(CanTap(bag.GetNode()));
        }
    }
}

TEST_F(BagTest, ATapCountsForTheTopBagThatItWentDownOn) {
    Build({{8, LineDownStart}, {15, LineDown}, {22, LineDown}, {29, LineDown}});
    BagItem& lower = Send(8);
    Wait(1.1f);
    BagItem& upper = Send(8);
    Step();
    const Vec2 between = Lerp(PlaceOf(lower.GetNode()), PlaceOf(upper.GetNode()), 0.5f);
    Post(PointerEvent::Kind::Down, between);
    // By the time of release the bags have moved on, so only the place where the finger went down
    // can decide which one is taken.
    Wait(1);
    Post(PointerEvent::Kind::Up, between);
    Step();
    EXPECT_THAT(Bags(), ElementsAre(&upper));

    audio.heard.clear();
    Tap(lower);
    EXPECT_THAT(audio.heard, IsEmpty()) << "a bag in flight takes no taps";
}

TEST_F(BagTest, ABagStillWaitingItsFrameDoesNotOutliveARestart) {
    Build({{8, LineDownStart}, {15, LineDown}});
    Hub().CreateItem.Execute();
    // Runs in the same frame as CreateItem, before the bag has appeared, so the restart has to
    // call off a bag that is not on the board yet.
    Hub().RestartGame.Execute();
    Wait(0.2f);
    EXPECT_THAT(Bags(), IsEmpty());
    EXPECT_FALSE(The<BagItem>().IsActiveAndEnabled());
}

} // namespace
} // namespace carousel
