/*
 * Brings up the bare loop or the game, announces it, and prints the median time of its frames. The
 * game starts from a save at the busiest level in a temporary folder, and its belt is filled
 * before the timing begins.
 */
#include "bench/Probes.h"

#include "app/Desktop.h"
#include "bench/BareLoop.h"
#include "bench/Figures.h"
#include "platform/FramePacer.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace carousel {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void AnnounceUp() {
    std::puts("up");
    // Output to a pipe is held back in a buffer, so without this the reader would see the line far
    // too late and measure too long a launch.
    std::fflush(stdout);
}

void TimeFrames(const std::function<void()>& frame) {
    std::vector<double> seconds;
    for (int i = 0; i < 300; ++i) {
        const Clock::time_point start = Clock::now();
        frame();
        seconds.push_back(SecondsSince(start));
    }
    std::printf("%f\n", Percentile(seconds, 50));
}

void ProbeBareLoop() {
    BareLoop loop;
    loop.Frame();
    AnnounceUp();
    TimeFrames([&] { loop.Frame(); });
}

void ProbeGame() {
    const TempFolder home;
    std::filesystem::create_directory(home.path / "carousel");
    home.Write("carousel/prefs.json", R"({"CurrentLevel":)" + ToJson(kBusiestLevel) + '}');
    setenv("XDG_DATA_HOME", home.path.c_str(), true);
    SetLogSink([](LogLevel, std::string_view) {});

    // It comes up at the pace at which a player sees it.
    Desktop desktop(Edition::Game, false);
    Engine& engine = desktop.GetGame().GetEngine();
    const Stage stage(&engine);
    FramePacer pacer;
    while (!desktop.GetGame().HasBooted() || !stage.IsShown("LevelPopup/Body"))
        desktop.Frame(pacer.NextFrame(60));
    AnnounceUp();

    const Node& start = stage.Find("LevelPopup/Start");
    // Steps the engine without the pacer, so these 52 seconds, about 3120 steps, need not pass in
    // real time.
    for (float seconds = 0; seconds < kSecondsToFill; seconds += kFrameSeconds) {
        if (stage.CanTap(start))
            stage.PostTap(Stage::PlaceOf(start));
        engine.Step(kFrameSeconds);
    }
    TimeFrames([&] { desktop.Frame(kFrameSeconds); });
}

} // namespace

int RunProbe(std::string_view name) {
    // Every name other than "bare" runs the game.
    name == "bare" ? ProbeBareLoop() : ProbeGame();
    return EXIT_SUCCESS;
}

} // namespace carousel
