/*
 * Plays the game with random input on random boards, saves and damaged files, and checks the
 * invariants after each frame. Abuse runs the loop: Monkey acts, the game steps and draws, and the
 * first fault found ends the run. Each round's choices come from a seed built from its round and
 * shard, and the seed is traced, so a failure can be played again.
 */
#include "core/levels/LevelJson.h"
#include "engine/input/Button.h"
#include "platform/PreferenceFile.h"
#include "tests/support/Invariants.h"
#include "tests/support/SimplePlayer.h"
#include "tests/support/Soak.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace carousel {
namespace {

using enum PointerEvent::Kind;
using testing::AnyOf;
using testing::Each;

/// The seeds are shared out between this many tests, which can run side by side.
constexpr int kShards = 8;

// The list must not be empty, since there would be no element to index.
template <class T>
T Pick(Random& random, const std::vector<T>& choices) {
    return choices[random.Below(static_cast<int>(choices.size()))];
}

/// Anything that a designer could build, sensible or not.
Level RandomLevel(Random& random, int id) {
    const std::vector<float> times = {0, 0.1f, 0.4f, 1, 2};
    Level level(id);
    level.CountTypesItems = random.Below(5);
    level.PassengersCountClicker = random.Below(4);
    level.WinsCount = random.Below(4);
    level.SpeedMove = Pick(random, times);
    level.TimeBetweenBagCreation = Pick(random, times);
    level.TimerBetweenPassengers = Pick(random, times);

    // The chance in percent that a cell holds a piece: 0 leaves the board empty and 100 fills
    // every cell.
    const int density = random.Below(101);
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (random.Below(100) >= density)
            continue;
        // Starting at 1 leaves out the type with value 0; the highest result is kConveyorTypeCount
        // - 1.
        const auto type = static_cast<ConveyorType>(1 + random.Below(kConveyorTypeCount - 1));
        level.cells.push_back({cell, type});
        // Entrances and exits are listed independently, so a board may have portals without a
        // partner.
        if (ShapeOf(type).kind == PieceKind::TeleportIn)
            level.portalInId.push_back(cell);
        if (ShapeOf(type).kind == PieceKind::TeleportOut)
            level.portalOutId.push_back(cell);
    }
    return level;
}

/// Does whatever two fingers and an impatient mind can do.
class Monkey {
public:
    Monkey(HeadlessGame& game, Random& random) : game(game), random(random) {}

    // Mood 0 hands the frame to the sensible player and mood 1 does nothing. Moods 2 and 3 act in
    // about one frame out of six.
    void Act() {
        // It calms down now and then, so that levels are also won and lost.
        if (random.Below(600) == 0)
            mood = random.Below(4);
        if (mood == 0)
            return player.Think();
        if (mood == 1 || random.Below(6) > 0)
            return;

        const int finger = random.Below(2);
        // Half of the actions are complete taps. The next 47 in 100 are single events, so a finger
        // may lift without having pressed or move without being down. The value 97 restarts an
        // unpaused game, and 98 and 99 do nothing.
        const int action = random.Below(100);
        if (action < 50)
            game.PostTap(Somewhere());
        else if (action < 97)
            game.Post(Pick(random, std::vector{Down, Move, Up}), Somewhere(), finger);
        else if (action < 98 && !game.IsPaused())
            game.Hub().RestartGame.Execute();
    }

private:
    // Aims mostly at things that react: half of the time at a bag, sometimes at a slot, otherwise
    // at an active button. With no bags about, their share goes to the buttons. A target of 9, or
    // ten picks that all hit inactive buttons, gives any point in the range.
    Vec2 Somewhere() {
        const int target = random.Below(10);
        if (target < 5 && !game.Bags().empty())
            return Stage::PlaceOf(Pick(random, game.Bags())->GetNode());
        if (target == 5)
            return Stage::PlaceOf(Pick(random, game.Get<Inventory>().Slots())->GetNode());
        for (int attempt = 0; target < 9 && attempt < 10; ++attempt) {
            if (const Button* button = Pick(random, buttons); button->IsActiveAndEnabled())
                return Stage::PlaceOf(button->GetNode());
        }
        return {static_cast<float>(random.Below(400) - 200),
                static_cast<float>(random.Below(700) - 350)};
    }

    HeadlessGame& game;
    Random& random;
    SimplePlayer player{game};
    // Gathered once, when the monkey is made, so Abuse needs to make a new one after each launch.
    std::vector<Button*> buttons = game.All<Button>();
    int mood = 2;
};

/// Empty if the game survives.
std::string Abuse(HeadlessGame& game, Random& random, double seconds) {
    Monkey monkey(game, random);
    Invariants invariants(game);
    for (const double end = game.secondsPlayed + seconds; game.secondsPlayed < end;) {
        monkey.Act();
        // To the game, having been suspended is one very long frame.
        game.Step(random.Below(500) == 0 ? 600 : game.frameSeconds);
        game.GetEngine().Draw();
        if (std::string fault = invariants.FindFault(); !fault.empty())
            return fault;
    }
    return {};
}

using Shards = testing::TestWithParam<int>;

TEST_P(Shards, RandomInputBreaksNothing) {
    // Two minutes a seed, which makes over ten hours in a soak.
    for (int round = 0; round < Rounds(3, 39); ++round) {
        HeadlessGame game;
        // Gives each round of each shard a seed of its own: round 2 of shard 3 uses 2 * 8 + 3 =
        // 19.
        game.seed = round * kShards + GetParam();
        SCOPED_TRACE("seed " + std::to_string(game.seed));
        Random random(game.seed);

        // Rounds take turns: a new player, a save at one of the levels 0 to 35, and two random
        // levels.
        const bool designed = round % 3 == 2;
        if (round % 3 == 1)
            game.store.values = SaveAtLevel(random.Below(36), random.Below(600));
        if (designed) {
            game.store.values["Levels"] =
                ToJsonArray(std::vector{RandomLevel(random, 0), RandomLevel(random, 1)});
        }
        // The second launch reads what the first one saved. Random levels are played in the editor
        // edition first and then in the game itself.
        for (const Edition edition : {designed ? Edition::Editor : Edition::Game, Edition::Game}) {
            game.Launch(edition);
            ASSERT_EQ(Abuse(game, random, 60), "");
        }

        const std::string noAdvert = "error: Show Rewarded failed!!!";
        // Random levels may also log "Not next cell". For the other rounds the alternative is an
        // empty text, which allows nothing extra.
        EXPECT_THAT(game.Errors(), Each(AnyOf(noAdvert, designed ? "error: Not next cell" : "")));
        EXPECT_THAT(game.store.damage, testing::IsEmpty()) << "the game must read what it saved";
    }
}

// Makes one to four edits. Most change a number, so that the text often still parses and the
// damage gets past the parser; the rest insert tokens or cut out pieces.
std::string Mutate(std::string text, Random& random) {
    const std::vector<std::string> tokens = {
        "-1",          "0",    "28",    "62",      "63",   "9999", "2147483647",
        "99999999999", "1e38", "1e999", "0.00001", "null", "true", "\"\"",
        "[]",          "{}",   "[[[[",  "\\",      "\xff", ",",    "\""};
    for (int edits = 1 + random.Below(4); edits > 0; --edits) {
        const std::size_t at = random.Below(static_cast<int>(text.size()));
        const std::size_t number = text.find_first_of("0123456789", at);
        // Kinds 0 to 3 put in a number below 30 and 4 to 6 a token. Kinds 7 and 8, or lower ones
        // with no digit left after the position, overwrite up to two characters, and 9 erases up
        // to 199.
        const int kind = random.Below(10);
        if (kind < 7 && number != text.npos) {
            // If the number runs to the end of the text, the search gives npos and the length
            // becomes huge; replace then stops at the end.
            const std::size_t length = text.find_first_not_of("0123456789.", number) - number;
            text.replace(number, length,
                         kind < 4 ? ToJson(random.Below(30)) : Pick(random, tokens));
        } else if (kind < 9) {
            text.replace(at, random.Below(3), Pick(random, tokens));
        } else {
            text.erase(at, random.Below(200));
        }
    }
    return text;
}

TEST_P(Shards, NoMutatedSaveCrashesOrHangsTheGame) {
    const std::vector<Level> builtIn = LoadBuiltInLevels(AssetsOf(Edition::Game, kDataFolder), 10);
    for (int round = 0; round < Rounds(40, 12'500); ++round) {
        HeadlessGame game;
        game.seed = round * kShards + GetParam();
        SCOPED_TRACE("seed " + std::to_string(game.seed));
        Random random(game.seed);

        // Half of the time the damage is inside the level table, and half anywhere in the file.
        const bool inTable = round % 2 == 0;
        const std::string table = ToJsonArray(std::vector{Pick(random, builtIn), builtIn[12]});
        const Json save = {{"Money", 90},
                           {"CurrentLevel", random.Below(2)},
                           {"TutorialStep", random.Below(5)},
                           {"AttemptNumInLevels", "[3,1]"},
                           {"Levels", inTable ? Mutate(table, random) : table}};
        // A mutated table may contain the byte 0xff, which is not valid UTF-8. The default handler
        // would throw on it, so it is replaced instead.
        const std::string text = save.dump(-1, ' ', false, Json::error_handler_t::replace);
        const TempFolder folder;
        folder.Write("prefs.json", inTable ? text : Mutate(text, random));

        PreferenceFile file(folder.path / "prefs.json");
        game.preferences = &file;
        game.frameSeconds = FrameClock::kLongestStepSeconds;
        game.Play();
        ASSERT_EQ(Abuse(game, random, 3), "");
        // The file is reported exactly when it was set aside: one error if the .bad file exists
        // and none if it does not.
        EXPECT_EQ(game.log.Count("error: " + folder.path.string()),
                  exists(folder.path / "prefs.json.bad"));
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, Shards, testing::Range(0, kShards));

} // namespace
} // namespace carousel
