/*
 * Runs the game headless and checks where belt pieces lead, how they are drawn and whether bags
 * stay on them. The fixture starts from an empty level in the editor edition, places pieces by
 * cell id and asks the routing for the next cell. Ids run row by row, seven to a row, so 24 lies
 * above 31 and 32 to its right. The layout and whole-level checks start a new game from a saved
 * level instead.
 */
#include "gameplay/board/Switcher.h"
#include "tests/support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using enum ConveyorType;
using testing::ElementsAre;
using testing::IsEmpty;

class BoardTest : public testing::Test, public HeadlessGame {
protected:
    BoardTest() : HeadlessGame(SaveWith(PlainLevel({}))) { Launch(Edition::Editor); }

    Cell& Put(int id, ConveyorType type) {
        Cell& cell = *Board().Cells().at(id);
        cell.CreateItem(type);
        return cell;
    }

    int NextAfter(int id) {
        const Cell* next = Board().Routing().GetNextCell(*Board().Cells().at(id));
        return next ? next->ID() : -1;
    }
};

TEST_F(BoardTest, EveryPieceIsRoutedAndDrawnTheWayItsNameSays) {
    const std::tuple<std::string_view, int, Vec2> ways[] = {
        {"Up", 24, kUp}, {"Down", 38, kDown}, {"Left", 30, kLeft}, {"Right", 32, kRight}};
    for (int value = 1; value < kConveyorTypeCount; ++value) {
        const auto type = static_cast<ConveyorType>(value);
        const std::string name(NameOf(type));
        SCOPED_TRACE(name);
        // A name gives the direction in and then the direction out, or one for both.
        std::map<std::size_t, std::pair<int, Vec2>> named;
        // Keying by where the word stands in the name puts the way in first and the way out last,
        // whatever the order of the table. LineUp holds one word, at 4, so first and last are the
        // same entry.
        for (const auto& [word, neighbour, direction] : ways) {
            if (name.find(word) != name.npos)
                named[name.find(word)] = {neighbour, direction};
        }
        const Vec2 in = named.begin()->second.second;
        const auto [neighbour, out] = named.rbegin()->second;

        const Cell& cell = Put(31, type);
        // A switch that has not switched leads to its second cell, so it is switched over before
        // the way in its name can be expected.
        if (auto* switcher = cell.Item()->GetNode().Get<Switcher>(); switcher && !switcher->State())
            switcher->Switching();
        const bool fromCentre = name.ends_with("Start") || name.ends_with("Out");
        const bool toCentre = name.ends_with("In");
        EXPECT_EQ(NextAfter(31), toCentre ? -1 : neighbour);

        const std::vector<Vec2>& points = cell.GetLineRenderer()->Points();
        const auto offset = [&](Vec2 point) {
            return (point - cell.GetNode().Position()) / kCanvasScale;
        };
        ASSERT_EQ(points.size(), name.starts_with("Turn") ? 20u : 2u);
        EXPECT_LT(Distance(offset(points.front()), in * (fromCentre ? 0 : -25)), 0.01f);
        EXPECT_LT(Distance(offset(points.back()), out * (toCentre ? 0 : 25)), 0.01f);
        // The arc keeps 25 units from the corner between its ends, and one inner point is enough
        // to tell it from a straight line. In upwards and out to the right, it would run from (0,
        // -25) to (25, 0) about (25, -25).
        if (in != out) {
            EXPECT_NEAR(Distance(offset(points[7]), (out - in) * 25), 25, 0.02f);
        }
    }
}

TEST_F(BoardTest, ABagForASwitchsSecondCellIsTakenIntoTheSwitch) {
    // The line at 38 leads up to 31, but that is the second cell of the switch at 30, so the bag
    // must be sent to 30. Not yet switched, 30 then leads to 31.
    Put(30, SwitchUp), Put(31, LineUp), Put(38, LineUp);
    EXPECT_EQ(NextAfter(38), 30);
    EXPECT_EQ(NextAfter(30), 31);
    Put(12, SwitchLeft), Put(5, LineLeft), Put(6, LineLeft);
    EXPECT_EQ(NextAfter(6), 12);
    EXPECT_EQ(NextAfter(12), 5);

    Put(0, LineUp), Put(62, LineRight), Put(20, SwitchDown);
    for (const int atEdge : {0, 62, 20})
        EXPECT_EQ(NextAfter(atEdge), -1);
}

TEST_F(BoardTest, TeleportsPairInTheOrderPlacedAlsoAfterAReplacementAndASave) {
    // Cell 2 begins as an exit and is replaced by an entrance, so it must leave the list of exits.
    // If it stayed there at the front, 50 would lead to 2 and not to 40.
    Put(50, TeleportUpIn), Put(2, TeleportUpOut), Put(2, TeleportUpIn);
    Put(40, TeleportLeftOut), Put(10, TeleportDownOut);
    Board().SaveLevel();
    EXPECT_THAT(Data().GetCurrentLevel().portalInId, ElementsAre(50, 2));
    EXPECT_THAT(Data().GetCurrentLevel().portalOutId, ElementsAre(40, 10));
    Hub().RestartGame.Execute();
    EXPECT_EQ(NextAfter(50), 40);
    EXPECT_EQ(NextAfter(2), 10);
}

TEST_F(BoardTest, ASwitchsArrowArrivesOnItsOwnPieceWhereverThatHasGone) {
    Node& piece = Put(8, SwitchUp).Item()->GetNode();
    // The piece is taken away just after it switches. The next switch gets the same node, so a
    // movement left running would pull the arrow off its new place.
    ASSERT_TRUE(WaitUntil([&] { return piece.Get<Switcher>()->State(); }, 4));
    Put(8, None);
    ASSERT_EQ(&Put(52, SwitchUp).Item()->GetNode(), &piece);
    Wait(0.6f);
    const Node& junction = *piece.Find("Junction");
    const Vec2 arrow = PlaceOf(junction.Child(junction.ChildCount() - 1));
    EXPECT_LT(Distance(arrow, PlaceOf(piece) + Vec2{0, 12}), 0.01f);
}

TEST(BoardLayout, PlayTrimsEmptyBordersAndShrinksTallLevels) {
    // What is left after trimming is a rectangle: 25 cells are five by five, and 45 in a grid
    // seven wide are nine rows of five. The editor shows the same level untrimmed, with all 63
    // cells at full size.
    const std::tuple<int, Edition, int, float> cases[] = {{0, Edition::Game, 25, 1},
                                                          {6, Edition::Game, 42, 1},
                                                          {7, Edition::Game, 45, 0.85f},
                                                          {7, Edition::Editor, 63, 1}};
    for (const auto& [level, edition, shown, scale] : cases) {
        HeadlessGame game(SaveAtLevel(level));
        game.Launch(edition);
        const auto isShown = [](const Cell* cell) { return cell->GetNode().IsActiveSelf(); };
        EXPECT_EQ(std::ranges::count_if(game.Board().Cells(), isShown), shown) << level;
        EXPECT_EQ(game.Board().GetNode().LocalScale().x, scale) << level;
        EXPECT_EQ(game.Shows("belt/cell"), edition == Edition::Editor) << level;
    }
}

/// How far a bag is from the nearest centre line of a belt, in cells. A junction is all belt.
float DistanceFromBelt(const GameBoard& board, Vec2 bag) {
    const float pitch = kCellSize * board.GetNode().WorldScale().x;
    // Stays at 9 when no piece is within two cells, which is far more than the caller allows.
    float nearest = 9;
    for (const Cell* cell : board.Cells()) {
        const Vec2 centre = cell->GetNode().Position();
        if (!cell->Item() || Distance(centre, bag) > 2 * pitch)
            continue;
        // Both cells of a switch count as belt. With the second cell to the right, the rectangle
        // is centred between the two and measures 2.01 by 1.01 cells, the excess being there for
        // rounding.
        const Vec2 span = cell->Shape().TowardsSecondCell() * pitch;
        if (cell->Shape().kind == PieceKind::Switch &&
            Rect::Around(centre + span / 2, span + Uniform(pitch * 1.01f)).Contains(bag))
            return 0;
        const std::vector<Vec2>& points = cell->GetLineRenderer()->Points();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 run = points[i] - points[i - 1];
            // t is how far along the segment the bag lies. Held between 0 and 1, it measures a bag
            // past an end to that end.
            const float t = std::clamp(Dot(bag - points[i - 1], run) / Dot(run, run), 0.0f, 1.0f);
            nearest = std::min(nearest, Distance(bag, points[i - 1] + run * t) / pitch);
        }
    }
    return nearest;
}

using Layouts = testing::TestWithParam<int>;

TEST_P(Layouts, AnUntouchedLevelKeepsItsBagsOnTheBeltAndIsLost) {
    HeadlessGame game(SaveAtLevel(GetParam()));
    game.Play();
    const Node& lost = game.Find("LosePopup/Body");
    float furthest = 0;
    while (!lost.IsActiveSelf() && game.secondsPlayed < 150) {
        game.Wait(0.2f);
        for (const BagItem* bag : game.Bags())
            furthest =
                std::max(furthest, DistanceFromBelt(game.Board(), bag->GetNode().Position()));
    }
    EXPECT_TRUE(lost.IsActiveSelf());
    EXPECT_GT(game.secondsPlayed, 25);
    // Joining from the side cuts the corner by 0.293 of a cell. The belt's rail begins at 0.38.
    EXPECT_LE(furthest, 0.3f);
    EXPECT_THAT(game.Errors(), IsEmpty());
    RecordProperty("seconds", static_cast<int>(game.secondsPlayed));
    RecordProperty("bags", static_cast<int>(game.Bags().size()));
}

// The end of the range is left out, so these are levels 0 to 14.
INSTANTIATE_TEST_SUITE_P(BuiltIn, Layouts, testing::Range(0, 15));

} // namespace
} // namespace carousel
