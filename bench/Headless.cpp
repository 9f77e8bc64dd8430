#include "bench/Figures.h"
#include "bench/HeapMeter.h"
#include "tests/support/SimplePlayer.h"

#include <benchmark/benchmark.h>

namespace carousel {
namespace {

/// The rules and the draw list, over the last seconds before a full belt loses the level.
void LogicAndDrawList(benchmark::State& state) {
    std::vector<double> microseconds;
    std::size_t bags = 0;
    for (auto _ : state) {
        HeadlessGame game(SaveAtLevel(kBusiestLevel));
        game.Play();
        game.Wait(kSecondsToFill - 5);
        for (int frame = 0; frame < 600; ++frame) {
            const Clock::time_point start = Clock::now();
            game.Step();
            benchmark::DoNotOptimize(game.GetEngine().Draw());
            microseconds.push_back(SecondsSince(start) * 1e6);
        }
        bags = game.Bags().size();
    }
    state.counters["bags"] = static_cast<double>(bags);
    state.counters["median_us"] = Percentile(microseconds, 50);
    state.counters["p99_us"] = Percentile(microseconds, 99);
}

struct Census {
    double nodes;
    double activities;
    double heapBytes;
};

/// Fills the belt, and counts at the start of a level, when the least is going on.
Census FillAndCount(HeadlessGame& game) {
    game.Hub().RestartGame.Execute();
    game.Wait(2 * kSecondsToFill);
    game.Press("LosePopup/Try again");
    game.Hub().Pause.Set(true);
    game.Wait(12);
    game.Hub().Pause.Set(false);
    game.log.lines = std::vector<std::string>();
    return {static_cast<double>(game.NodeCount()), static_cast<double>(Activity::LiveCount()),
            static_cast<double>(LiveHeapBytes())};
}

/// An hour of winning the same level over and over, after some that have filled the pools. Early
/// on, a list may still reach a new length for the first time; only a leak shows in every hour.
void GrowthOverAnHour(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game(SaveAtLevel(kBusiestLevel));
        game.Play();
        SimplePlayer player(game);
        const auto playAnHour = [&] {
            for (const double end = game.secondsPlayed + 3600; game.secondsPlayed < end;) {
                if (!player.PlayUntil(
                        [&] { return game.Data().CurrentLevel.Value() > kBusiestLevel; }, 3600))
                    throw std::runtime_error("The player is stuck");
                game.Data().CurrentLevel.Set(kBusiestLevel);
            }
            return FillAndCount(game);
        };
        Census before{};
        for (int hour = 0; hour < state.range(0); ++hour)
            before = playAnHour();
        const Census after = playAnHour();
        state.counters["nodes"] = after.nodes - before.nodes;
        state.counters["tweens_waits_subscriptions"] = after.activities - before.activities;
        state.counters["heap_bytes"] = after.heapBytes - before.heapBytes;
    }
}

BENCHMARK(LogicAndDrawList)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthOverAnHour)
    ->ArgName("after_hours")
    ->Arg(1)
    ->Arg(2)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace carousel
