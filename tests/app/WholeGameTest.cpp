/*
 * Plays the real levels from start to finish with an automatic player. One test goes through 35
 * levels as a new player and compares money, attempts and analytics with what happened on the way.
 * The other starts at each level from 6 to 13 at several frame rates and checks the invariants
 * after each step.
 */
#include "tests/support/Invariants.h"
#include "tests/support/SimplePlayer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace carousel {
namespace {

using testing::IsEmpty;

TEST(WholeGame, ANewPlayerGetsThroughEveryLevelAndTheBooksBalance) {
    HeadlessGame game;
    game.Launch();
    SimplePlayer player(game);
    int served = 0;
    DisposableGroup group;
    game.Hub().PassengerServiceCommand.Subscribe(group, [&] { ++served; });

    int wanted = 0;
    for (int level = 0; level < 35; ++level) {
        wanted += game.Data().GetCurrentLevel().WinsCount;
        // An attentive player never needs a second try or a boost, so this one looks away at times.
        if (level % 10 == 3) {
            ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("LosePopup/Body"); }, 120));
        } else if (level % 10 == 8) {
            ASSERT_TRUE(game.WaitUntil([&] { return player.IsAlarmed(); }, 120));
        }
        ASSERT_TRUE(
            player.PlayUntil([&] { return game.Data().CurrentLevel.Value() > level; }, 2000))
            << "level " << level;
    }
    EXPECT_TRUE(game.WaitUntil([&] { return game.Passenger() && !game.Bags().empty(); }, 20));
    EXPECT_TRUE(game.Reads("Level 36"));

    // Passengers served in lost attempts count too, so the total may exceed what the wins needed.
    EXPECT_GE(served, wanted);
    EXPECT_GT(player.boostsPaidFor, 0);
    // Starts with 250, earns 25 a level and 5 a passenger, and pays 100 a boost. With 200 served
    // and 3 boosts that is 250 + 875 + 1000 - 300 = 1825.
    EXPECT_EQ(game.store.Int("Money"), 250 + 35 * 25 + served * 5 - player.boostsPaidFor * 100);
    const Json attempts = ParseJson(game.store.String("AttemptNumInLevels"));
    ASSERT_EQ(attempts.size(), 36u);
    for (int level = 0; level < 36; ++level) {
        const auto events = [&](const std::string& name) {
            // The trailing space keeps level=3 from also counting level=30 to level=35.
            return game.log.Count("info: analytics " + name + " level=" + ToJson(level) + ' ');
        };
        // Arriving at a level loads it twice, and each loss once more.
        EXPECT_EQ(attempts[level], events("LevelStart"));
        EXPECT_EQ(attempts[level], 2 + events("LevelFail"));
        // The comparison is true, so 1, for the 35 levels won and 0 for the last, which has just
        // begun.
        EXPECT_EQ(events("LevelComplete"), level < 35);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
    RecordProperty("seconds", static_cast<int>(game.secondsPlayed));
    RecordProperty("losses", game.log.Count("info: analytics LevelFail"));
    RecordProperty("boosts", player.boostsPaidFor);
}

struct Pace {
    int framesPerSecond;
    bool stalls;
};

using Paces = testing::TestWithParam<Pace>;

TEST_P(Paces, LevelsWithSwitchesAndTeleportsCanBeWon) {
    for (int level = 6; level <= 13; ++level) {
        SCOPED_TRACE(level);
        HeadlessGame game(SaveAtLevel(level));
        game.frameSeconds = 1 / static_cast<float>(GetParam().framesPerSecond);
        game.Play();
        // A crowded belt is where a long frame could do harm.
        game.Wait(25);

        SimplePlayer player(game);
        Invariants invariants(game);
        // Seeded with the level, so the long frames fall in the same places on each run.
        Random random(level);
        while (game.Data().CurrentLevel.Value() == level) {
            player.Think();
            // With stalls on, about one frame in eight lasts 1.5 seconds instead of 1/60.
            game.Step(GetParam().stalls && random.Below(8) == 0 ? 1.5f : game.frameSeconds);
            ASSERT_EQ(invariants.FindFault(), "");
            // Turns a level that can't be won into a failure instead of an endless loop.
            ASSERT_LT(game.secondsPlayed, 2000);
        }
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, Paces,
                         testing::Values(Pace{30, false}, Pace{144, false}, Pace{60, true}));

} // namespace
} // namespace carousel
