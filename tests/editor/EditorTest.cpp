/*
 * Drives the level editor through its own buttons, steppers and sliders, then checks the edited
 * level, the store and the clipboard, and in some tests plays the result. Tests prepare the store
 * first and then call Play, since the fixture does not launch the game. Editing and test play
 * share one running game: Toolbar/Play starts the level, and going on from the win popup returns
 * to editing.
 */
#include "core/levels/LevelJson.h"
#include "editor/BuildButton.h"
#include "editor/CreateMenu.h"
#include "editor/MealImageButton.h"
#include "editor/MealSettingsPopup.h"
#include "tests/support/SimplePlayer.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using enum ConveyorType;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kLevelStepper = "Level (the first is 0)";

class EditorTest : public testing::Test, public HeadlessGame {
protected:
    EditorTest() : HeadlessGame(SaveAtLevel(0)) {}

    // Pressing the cell opens the choice of kinds for it. The button is then picked by index,
    // which relies on the buttons standing in the order of ConveyorType.
    void Place(int cell, ConveyorType type) {
        Press(Board().Cells()[cell]->GetNode());
        Press(All<BuildButton>().at(static_cast<int>(type))->GetNode());
    }

    void Increase(const std::string& stepper, int presses) {
        while (presses-- > 0)
            Tap(PlaceOf(Find(stepper + "/More")));
    }

    /// Presses just short of a fraction of the track's length, and drags the rest of the way.
    void Drag(const std::string& stepper, float fraction) {
        const Node& track = Find(stepper + "/Slider").Child(0);
        // A node's place is its centre, so a fraction of 0.5 means no shift, and 0.15 lies 0.35 of
        // the track's width to the left.
        const Vec2 to = PlaceOf(track) + kRight * track.Size().x * (fraction - 0.5f);
        Post(PointerEvent::Kind::Down, to + kLeft);
        Post(PointerEvent::Kind::Move, to);
        Post(PointerEvent::Kind::Up, to);
        Step();
    }

    // Gives the live level, not a copy, so assigning through it changes what the game plays and
    // saves.
    Level& Edited() { return Data().GetCurrentLevel(); }
};

TEST_F(EditorTest, ALevelIsBuiltTunedSavedTestedAndThenPlayedInTheGame) {
    store.values["CurrentLevel"] = 34;
    Play(Edition::Editor);
    Press("Toolbar/Open");
    // Goes from 34, the last built-in level, to 35, which is blank. The tuning below therefore
    // counts up from zero.
    Increase(kLevelStepper, 1);
    Increase("Bag colours", 2);
    Increase("Passenger colours", 1);
    Increase("Passengers to serve", 2);
    // One press adds a tenth of a second, so seven give 0.7. The sliders below span ten seconds:
    // 0.15 of the track is 1.5 s and 0.2 is 2 s.
    Increase("Seconds per cell", 7);
    Drag("Seconds per bag", 0.15f);
    Drag("Seconds per passenger", 0.2f);
    Press("CreateMenu/Close");

    // Seven cells make a row, so a belt going up loses 7 per cell. From the start at 37 it runs
    // over 30 and 23 to 16, right to 18, out of the teleport at 38 and up again to 17, which
    // closes a loop.
    const std::vector<CellValue> cells = {
        {16, TurnUpRight}, {17, LineRight}, {18, TeleportRightIn}, {23, SwitchUp},     {24, LineUp},
        {30, LineUp},      {31, LineUp},    {37, LineUpStart},     {38, TeleportUpOut}};
    for (const CellValue& cell : cells)
        Place(cell.id, cell.cT);
    Press("Toolbar/Save");

    Level expected(35);
    expected.CountTypesItems = expected.WinsCount = 2;
    expected.PassengersCountClicker = 1;
    expected.SpeedMove = 0.7f;
    expected.TimeBetweenBagCreation = 1.5f;
    expected.TimerBetweenPassengers = 2;
    expected.cells = cells;
    // The test places only the two teleport cells; the editor has to fill in the portal lists
    // itself.
    expected.portalInId = {18};
    expected.portalOutId = {38};
    EXPECT_EQ(clipboard.text, ToJson(expected));

    Press("Toolbar/Play");
    EXPECT_FALSE(Shows("belt/cell"));
    ASSERT_TRUE(SimplePlayer(*this).PlayUntil([&] { return IsShown("WinPopup/Body"); }, 90));
    EXPECT_FALSE(CanTap(Find("Toolbar/Save")) || CanTap(Find("Toolbar/Play")));
    Press("WinPopup/Next");
    EXPECT_FALSE(Data().GameState.Value() || IsPaused());
    EXPECT_TRUE(Shows("belt/cell"));
    EXPECT_EQ(Board().Cells()[23]->GetConveyorType(), SwitchUp);

    // Keeps only what was flushed, as after a real restart, so an unflushed save would fail here.
    store.values = store.flushed;
    Launch();
    EXPECT_EQ(Edited(), expected);
    EXPECT_FALSE(IsShown("CreateMenu") || IsShown("Toolbar/Open"));
    EXPECT_TRUE(
        SimplePlayer(*this).PlayUntil([&] { return Data().CurrentLevel.Value() == 36; }, 90));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EditorTest, SteppingThroughEveryLevelAndSavingChangesNothing) {
    const std::string builtIn = AssetsOf(Edition::Game, kDataFolder).Read("levels.json");
    Play(Edition::Editor);
    Press("Toolbar/Open");
    for (int level = 0; level < 35; ++level) {
        // The comparison serves as the number of presses: none for level 0, so that it is saved
        // too, and one for each later level.
        Increase(kLevelStepper, level > 0);
        Press("Toolbar/Save");
    }
    Press("Toolbar/Copy all");
    EXPECT_EQ(store.Int("CurrentLevel"), 34);
    EXPECT_EQ(store.String("Levels"), builtIn);
    EXPECT_EQ(clipboard.text, builtIn);
}

TEST_F(EditorTest, SteppersBoundWhatIsEnteredButNotWhatIsShown) {
    Level level = PlainLevel({});
    // Both values lie above what the steppers let in. They are shown as they are, and pressing
    // More must not pull them down to the limit.
    level.WinsCount = 500;
    level.SpeedMove = 60;
    store.values = SaveWith(level);
    Play(Edition::Editor);
    Press("Toolbar/Open");
    Increase("Passengers to serve", 1);
    Tap(PlaceOf(Find("Passengers to serve/Label")));
    EXPECT_EQ(Edited(), level);
    EXPECT_TRUE(Reads("500") && Reads("60.0"));

    Increase("Bag colours", 12);
    EXPECT_EQ(Edited().CountTypesItems, 10);
    Drag("Passenger colours", 0.38f);
    EXPECT_EQ(Edited().PassengersCountClicker, 4);
    // 0.25 and 0.75 are exact ties in binary and go to the even tenth, 0.2 and 0.8. 0.35f is
    // stored slightly below 0.35, so it goes down to 0.3.
    for (const auto& [entered, stored] : {std::pair(0.25f, 0.2f), {0.75f, 0.8f}, {0.35f, 0.3f}}) {
        Find("Seconds per cell").Get<CountClicker>()->Count.Set(entered);
        EXPECT_EQ(Edited().SpeedMove, stored);
    }
    // Three presses bring 0.3 to zero and the other two must not go below. The text is compared
    // because "-0.0" would still equal 0 as a number.
    for (int i = 0; i < 5; ++i)
        Press("Seconds per cell/Less");
    EXPECT_EQ(ToJson(Edited().SpeedMove), "0.0");
}

TEST_F(EditorTest, EveryCellAndEveryKindIsInReachAndATapOutsideChangesNothing) {
    // Without the key the tutorial is back at its first step, and even then it must not cover any
    // cells.
    store.values.erase("TutorialStep");
    Play(Edition::Editor);
    Wait(5);
    ASSERT_TRUE(Passenger());
    for (const Cell* cell : Board().Cells())
        EXPECT_TRUE(CanTap(cell->GetNode())) << cell->ID();

    Press(Board().Cells()[19]->GetNode());
    const std::vector<BuildButton*> buttons = All<BuildButton>();
    EXPECT_EQ(std::ranges::count_if(buttons, [&](auto* kind) { return CanTap(kind->GetNode()); }),
              29);
    for (int type = 1; type < kConveyorTypeCount; ++type) {
        EXPECT_EQ(buttons.at(type)->GetNode().Find("Preview")->Child(0).Name(),
                  NameOf(static_cast<ConveyorType>(type)));
    }
    Tap(Vec2{0, 300});
    Wait(0.3f);
    EXPECT_EQ(Board().Cells()[19]->GetConveyorType(), LineDownStart);
    // The menu was opened for cell 19 before. The choice must now go to cell 22 and leave 19
    // alone.
    Place(22, None);
    EXPECT_EQ(Board().Cells()[19]->GetConveyorType(), LineDownStart);
    EXPECT_EQ(Board().Cells()[22]->Item(), nullptr);
    EXPECT_THAT(Bags(), IsEmpty()) << "no bags come while editing";
}

TEST_F(EditorTest, ALossBehindTheWinPopupDoesNotFollowThePlayerToTheNextLevel) {
    Level won = PlainLevel({{8, LineDownStart}});
    won.WinsCount = 1;
    won.TimerBetweenPassengers = 1;
    Level nobodyToServe = won;
    nobodyToServe.WinsCount = 0;
    store.values["Levels"] = ToJsonArray(std::vector{won, nobodyToServe, won});
    Play();
    ASSERT_TRUE(
        SimplePlayer(*this).PlayUntil([&] { return Data().CurrentLevel.Value() == 1; }, 60));
    // The level has already been won here, so this loss comes up while the win popup still waits
    // for Next.
    ASSERT_TRUE(WaitUntil([&] { return IsShown("LosePopup/Body"); }, 20));
    Press("WinPopup/Next");
    EXPECT_FALSE(IsShown("LosePopup/Backdrop"));
}

TEST_F(EditorTest, TheColourPickerReportsAColourAndACount) {
    Play(Edition::Editor);
    std::vector<std::pair<int, int>> chosen;
    for (const int entry : {0, 10}) {
        Get<MPopup>().Open<MealSettingsPopup>(false)->OnSelect = [&](int id, int count) {
            chosen.emplace_back(id, count);
        };
        Press("MealSettingsPopup/More");
        Press(All<MealImageButton>().at(entry)->GetNode());
    }
    // The id is the entry's index less one, so entry 0 gives -1 and entry 10 gives 9. The count
    // goes from 6 to 7 because it carries over from one opening to the next.
    EXPECT_THAT(chosen, ElementsAre(std::pair(-1, 6), std::pair(9, 7)));
}

TEST_F(EditorTest, ALevelWonAsItLoadsNeverLeavesAClearedBoardToBeSaved) {
    Play(Edition::Editor);
    Press("Toolbar/Play");
    Edited().WinsCount = 0;
    SimplePlayer player(*this);
    ASSERT_TRUE(player.PlayUntil([&] { return CanTap(Find("Toolbar/Save")); }, 90));
    Press("Toolbar/Save");
    // Level 0 has 15 cells. Fewer would mean that the board was saved after the win had cleared
    // it.
    EXPECT_EQ(Edited().cells.size(), 15u);

    const int money = store.Int("Money");
    // The saved level now needs no passengers, so a launch that played it would win at once and
    // pay out again.
    Launch(Edition::Editor);
    EXPECT_FALSE(IsShown("WinPopup/Body")) << "no level is won while it is being edited";
    EXPECT_EQ(store.Int("Money"), money);
    EXPECT_EQ(Board().Cells()[19]->GetConveyorType(), LineDownStart);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EditorTest, ALoopRiddenInNoTimeIsLostRatherThanFillingMemory) {
    // A fresh Level has a time per cell of zero. Cell 30 sends bags right to 31 and 31 sends them
    // back, so a ride would go round without any time passing.
    Level level(0);
    level.WinsCount = 1;
    level.cells = {
        {8, LineRightStart}, {9, TeleportRightIn}, {30, TeleportRightOut}, {31, LineLeft}};
    level.portalInId = {9};
    level.portalOutId = {30};
    store.values = SaveWith(level);
    Play();
    EXPECT_TRUE(WaitUntil([&] { return IsShown("LosePopup/Body"); }, 60));
    EXPECT_LE(Bags().size(), 200u);
}

} // namespace
} // namespace carousel
