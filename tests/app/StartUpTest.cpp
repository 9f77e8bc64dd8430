/*
 * Covers the way from power-on to the first popup and the errors for bad data files. The tests
 * step a headless game through its preloader and scene load, or launch it on a damaged copy of the
 * data.
 */
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StartUp, ThePreloaderWaitsAndTheLoadOutlivesIt) {
    HeadlessGame game;
    game.PowerOn();
    game.Wait(0.1f);
    EXPECT_TRUE(game.Reads("Carousel"));
    EXPECT_FALSE(game.GetEngine().sceneLoader.IsLoading());
    // Loading has to begin between 0.1 and 0.14 seconds after power-on.
    game.Wait(0.04f);
    ASSERT_TRUE(game.GetEngine().sceneLoader.IsLoading());

    // The preloader started the load but must not be needed to finish it.
    game.Find("Preloader").Destroy();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Reads("LEVEL 1") && game.IsPaused());
    EXPECT_FALSE(game.Reads("Carousel"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(StartUp, ImpatientTapsBuyNothingBeforeTheStartPopupIsUp) {
    HeadlessGame game(SaveAtLevel(0));
    // This first launch serves to find where the boost button will be, as the taps below begin
    // before the level is up.
    game.Launch();
    const Vec2 boost = Stage::PlaceOf(game.Find("ClearBoost"));

    game.PowerOn();
    for (int frame = 0; frame < 60; ++frame)
        game.Tap(boost);
    EXPECT_TRUE(game.Reads("LEVEL 1") && game.IsPaused());
    EXPECT_EQ(game.store.Int("Money"), 250);
}

TEST(StartUp, AMissingOrBrokenDataFileIsNamed) {
    namespace fs = std::filesystem;
    const TempFolder data;
    fs::copy(kDataFolder, data.path, fs::copy_options::recursive);
    std::vector<std::string> files = {"levels.json", "art/belt/switch.svg"};
    for (const fs::directory_entry& settings : fs::directory_iterator(data.path / "settings"))
        files.push_back("settings" / settings.path().filename());

    HeadlessGame game;
    game.dataFolder = data.path;
    for (const std::string& file : files) {
        const std::string whole = data.Read(file);
        const auto namesTheFile = ThrowsMessage<DataError>(HasSubstr(file));
        // Half a file breaks the syntax, while "{}" is well-formed JSON that lacks the expected
        // contents.
        for (const std::string& broken : {whole.substr(0, whole.size() / 2), std::string("{}")}) {
            data.Write(file, broken);
            EXPECT_THAT([&] { game.Launch(); }, namesTheFile);
        }
        fs::remove(data.path / file);
        EXPECT_THAT([&] { game.Launch(); }, namesTheFile);
        // Restored before the next file is tried, so that each error has a single possible cause.
        data.Write(file, whole);
    }
}

} // namespace
} // namespace carousel
