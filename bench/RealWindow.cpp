/*
 * Measures launch time, frame time and peak memory of the two probes, each run in a process of its
 * own. Probe starts this same program again, reads its two lines through a pipe and files three
 * samples under the probe's name; RealWindow reduces each list to its median.
 */
#include "bench/Figures.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace carousel {
namespace {

using Samples = std::map<std::string, std::vector<double>>;

void Probe(const std::string& name, Samples& samples) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execl("/proc/self/exe", "carousel-bench", "--probe", name.c_str(), nullptr);
        // Reached only if execl fails. It ends the child without running the exit handlers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, a child that died early would leave fgets waiting
    // forever.
    close(ends[1]);

    std::FILE* output = fdopen(ends[0], "r");
    char line[16];
    const bool cameUp = std::fgets(line, sizeof line, output);
    samples[name + "_launch_ms"].push_back(SecondsSince(start) * 1000);
    double frameSeconds = 0;
    if (!cameUp || std::fscanf(output, "%lf", &frameSeconds) != 1)
        throw std::runtime_error("The probe " + name + " failed");
    samples[name + "_frame_ms"].push_back(frameSeconds * 1000);

    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    // Linux gives ru_maxrss in KiB, so 102400 becomes 100 MiB.
    samples[name + "_peak_MiB"].push_back(static_cast<double>(usage.ru_maxrss) / 1024);
    std::fclose(output);
}

/// The game beside the bare loop, in turns. Each figure is the median of its runs.
void RealWindow(benchmark::State& state) {
    Samples samples;
    for (auto _ : state) {
        Probe("bare", samples);
        Probe("game", samples);
    }
    for (const auto& [figure, values] : samples)
        state.counters[figure] = Percentile(values, 50);
    state.counters["frame_ratio"] =
        state.counters["game_frame_ms"] / state.counters["bare_frame_ms"];
}

BENCHMARK(RealWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace carousel
