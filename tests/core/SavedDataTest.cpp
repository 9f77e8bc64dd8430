/*
 * Checks how saved data and the level table survive loading, repair and saving. Most tests fill a
 * preference store, launch a headless game on it and compare the game's data and the store
 * afterwards. Launching the same game object again stands for a restart, since its store carries
 * over. The edition passed to Launch matters: past the end of the table the editor gets blank
 * levels, while a player gets repeated ones.
 */
#include "core/levels/LevelJson.h"
#include "platform/PreferenceFile.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace carousel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Assets kAssets = AssetsOf(Edition::Game, kDataFolder);

Level Renumbered(Level level, int id) {
    level.ID = id;
    return level;
}

TEST(LevelTable, IsWrittenBackByteForByte) {
    const std::vector<Level> levels = LoadBuiltInLevels(kAssets, 10);
    ASSERT_EQ(levels.size(), 35u);
    EXPECT_EQ(ToJsonArray(levels), kAssets.Read("levels.json"));
    EXPECT_THAT(ToJson(levels[0]),
                testing::StartsWith(
                    R"({"ID":0,"CountTypesItems":3,"WinsCount":1,"SpeedMove":1.2,)"
                    R"("TimeBetweenBagCreation":2.2,"TimerBetweenPassengers":3.0,)"
                    R"("PassengersCountClicker":2,"PassengersMaxCountClicker":3,"orders":[],)"
                    R"("cells":[{"id":19,"cT":14},)"));
    // Checks that the table repeats with a period of five from level 10 on: 34 equals 29, which
    // equals 24, and so on down to 14.
    for (int id = 15; id < 35; ++id)
        EXPECT_EQ(levels[id], Renumbered(levels[id - 5], id));

    Level sparse(0);
    sparse.orders = {{2, 3}};
    // The unknown key "new" is ignored, and fields that are absent keep the values of a fresh
    // Level.
    EXPECT_EQ(ReadLevel(ParseJson(R"({"new":1,"orders":[{"id":2,"count":3}]})"), 10), sparse);
    EXPECT_EQ(ReadLevel(ParseJson(ToJson(sparse)), 10), sparse);
}

TEST(SavedData, AFreshStoreGetsTheDefaultsButNoLevelTable) {
    HeadlessGame game;
    game.Launch();
    // The attempts already read "[1]" because launching starts level 0 and counts that as its
    // first attempt.
    EXPECT_EQ(game.store.values, (Preferences{{"Money", 250},
                                              {"CurrentLevel", 0},
                                              {"TutorialStep", 1},
                                              {"CountBuySlots", 4},
                                              {"SoundValue", 1},
                                              {"MusicValue", 1},
                                              {"VibrationValue", 1},
                                              {"AttemptNumInLevels", "[1]"}}));
}

TEST(SavedData, ThePlayersTableGoesOnInRotationAndTheEditorsWithEmptyLevels) {
    HeadlessGame game(SaveAtLevel(41));
    game.Launch();
    // The built-in table ends at 34, so later levels reuse entries 10 to 14 by the rule 10 + id %
    // 5: 41 plays level 11 under its own number.
    EXPECT_EQ(game.Data().GetCurrentLevel(), Renumbered(game.Data().Levels[11], 41));
    EXPECT_FALSE(game.store.Find("Levels"));

    game.store.values["CurrentLevel"] = 43;
    game.Launch(Edition::Editor);
    EXPECT_EQ(game.Data().GetCurrentLevel(), Level(43));

    // With a single stored entry there is nothing else to rotate through, so level 2 is entry 0
    // with a new ID.
    game.store.values = {{"CurrentLevel", 2}, {"Levels", R"([{"WinsCount":7,"orders":[{}]}])"}};
    game.Launch();
    Level repeated(2);
    repeated.WinsCount = 7;
    EXPECT_EQ(game.Data().GetCurrentLevel(), repeated) << "the orders must not be multiplied";
}

TEST(SavedData, ARunningGameLeavesWhatTheEditorHasSaved) {
    const TempFolder folder;
    folder.Write("prefs.json", R"({"CurrentLevel":34,"Money":1})");
    // The order matters: this object is made while the disk says Money 1, and the disk then
    // changes behind its back.
    PreferenceFile file(folder.path / "prefs.json");
    folder.Write("prefs.json", R"({"CurrentLevel":34,"Money":2,"Levels":"the editor's"})");

    HeadlessGame game;
    game.preferences = &file;
    game.Launch();
    game.Data().CurrentLevel.Set(35);
    file.Flush();
    const Json saved = ParseJson(folder.Read("prefs.json"));
    EXPECT_EQ(saved["CurrentLevel"], 35);
    // Only the key that the game changed may be written. Flushing the whole set of values would
    // bring back Money 1 and drop the editor's "Levels".
    EXPECT_EQ(saved["Money"], 2);
    EXPECT_TRUE(saved["Levels"] == "the editor's");
}

TEST(SavedData, APlayerNeverMeetsTheBlankLevelsThatTheEditorLeaves) {
    HeadlessGame game(SaveAtLevel(41));
    game.Launch(Edition::Editor);
    const std::string table = game.store.String("Levels");

    game.Launch();
    // The editor saved 35 to 41 as blanks; a player gets 10 for 35 and 11 for 41.
    for (int id = 35; id <= 41; ++id)
        EXPECT_EQ(game.Data().Levels[id], Renumbered(game.Data().Levels[10 + id % 5], id));
    // The blanks are filled in memory only, so the table that the editor saved stays as it was.
    EXPECT_EQ(game.store.String("Levels"), table);
    EXPECT_THAT(game.store.damage, IsEmpty());
}

TEST(SavedData, ShippedBlankLevelsAreNeverPlayedAndAreNoTableByThemselves) {
    const TempFolder data;
    // The test rewrites levels.json, so it works on a copy of the data folder.
    std::filesystem::copy(kDataFolder, data.path, std::filesystem::copy_options::recursive);
    HeadlessGame game;
    game.dataFolder = data.path;

    const Level real = PlainLevel({{8, ConveyorType::LineDownStart}});
    // Only entry 1 has content, so it must stand in for the blanks on both sides of it.
    data.Write("levels.json", ToJsonArray(std::vector{Level(0), Renumbered(real, 1), Level(2)}));
    game.Launch();
    EXPECT_THAT(std::vector(game.Data().Levels.begin(), game.Data().Levels.end()),
                ElementsAre(real, Renumbered(real, 1), Renumbered(real, 2)));

    // With no playable level left there is nothing to repeat, so launching fails with an error
    // that names the file.
    data.Write("levels.json", ToJsonArray(std::vector{Level(0), Level(1)}));
    EXPECT_THAT([&] { game.Launch(); },
                testing::ThrowsMessage<DataError>(HasSubstr("levels.json")));
}

TEST(SavedData, ABadValueAloneGivesWayToItsDefault) {
    const std::pair<std::string, PreferenceStore::Value> cases[] = {
        {"Money", "lots"},
        {"Money", -1},
        {"SoundValue", 0.5f},
        {"CurrentLevel", -1},
        {"CurrentLevel", 2'000'000'000},
        {"TutorialStep", 5},
        {"Levels", 3},
        {"Levels", "[{"},
        {"Levels", "[]"},
        {"Levels", "{}"},
        {"AttemptNumInLevels", "nonsense"},
        {"AttemptNumInLevels", "[-1]"},
    };
    // The reference store never had the bad key. Equality with it shows that the bad value was
    // replaced as if absent and that its neighbour CountBuySlots kept its 9.
    HeadlessGame reference({{"CountBuySlots", 9}});
    reference.Launch();
    for (const auto& [key, value] : cases) {
        HeadlessGame game({{"CountBuySlots", 9}, {key, value}});
        game.Launch();
        EXPECT_THAT(game.store.damage, ElementsAre(HasSubstr(key)));
        EXPECT_EQ(game.store.values, reference.store.values) << key;
    }
}

TEST(SavedData, ABadLevelAloneGivesWayToTheBuiltInOne) {
    const std::vector<Level> builtIn = LoadBuiltInLevels(kAssets, 10);
    for (const std::string bad :
         {"7", R"({"ID":-1})", R"({"ID":2000000000})", R"({"CountTypesItems":11})",
          R"({"PassengersCountClicker":11})", R"({"WinsCount":-3})", R"({"WinsCount":1.5})",
          R"({"SpeedMove":-0.1})", R"({"TimerBetweenPassengers":1e30})", R"({"cells":{}})",
          R"({"cells":[{"id":63,"cT":1}]})", R"({"cells":[{"id":0,"cT":29}]})",
          R"({"portalOutId":[-1]})"}) {
        // The bad entry sits between two good ones, so the checks below show that the damage
        // spreads neither way.
        HeadlessGame game({{"Levels", R"([{"WinsCount":8},)" + bad + R"(,{"ID":2}])"}});
        // The editor edition is needed here: a player's launch would replace the blank entry 2 by
        // a repeated level.
        game.Launch(Edition::Editor);
        EXPECT_THAT(game.store.damage, ElementsAre(HasSubstr("entry 1"))) << bad;
        EXPECT_EQ(game.Data().Levels[0].WinsCount, 8);
        EXPECT_EQ(game.Data().Levels[1], builtIn[1]);
        EXPECT_EQ(game.Data().Levels[2], Level(2));
    }
}

TEST(SavedData, DamageIsOneErrorAndIsNotFoundAgain) {
    const TempFolder folder;
    const std::string original = R"({"Money":777,"MusicValue":null,"Levels":"[{\"ID\":-1}]"})";
    folder.Write("prefs.json", original);
    // Each round opens the file afresh, as a new run would. The first finds two faults, the null
    // and the bad level, but logs one error; the second finds none.
    for (const int errors : {1, 0}) {

        PreferenceFile file(folder.path / "prefs.json");
        HeadlessGame game;
        game.preferences = &file;
        game.Launch();
        // Without this flush the repaired values would not reach the disk, and the second round
        // would find the damage again.
        file.Flush();
        EXPECT_EQ(std::ssize(game.Errors()), errors);
        EXPECT_EQ(game.Data().Money.Value(), 777);
    }
    // Read after both rounds, so the second must not have replaced the kept copy with the repaired
    // file.
    EXPECT_EQ(folder.Read("prefs.json.bad"), original);
}

TEST(SavedData, AttemptsAreCountedAcrossRunsAndReportedToBothServices) {
    HeadlessGame game(SaveAtLevel(3));
    game.Launch();
    game.log.lines.clear();
    game.Launch();
    game.Get<MAnalytics>().LevelCompleteEvent(5);
    // The list is indexed by level: two launches at level 3 give the 2, and completing level 5
    // extends the list with zeros up to index 5.
    EXPECT_EQ(game.store.String("AttemptNumInLevels"), "[0,0,0,2,0,0]");
    EXPECT_THAT(
        game.log.lines,
        ElementsAre(
            "info: publisher start level=3 attempt=2 missionType=Level missionName=Level",
            "info: analytics LevelStart level=3 attemptNum=2",
            "info: publisher complete level=5 attempt=0 missionType=Level missionName=Level",
            "info: analytics LevelComplete level=5 attemptNum=0"));
    EXPECT_THAT(game.store.damage, IsEmpty());
}

} // namespace
} // namespace carousel
