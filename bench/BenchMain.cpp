/*
 * Runs a single probe when called with --probe and a name, and otherwise the registered
 * benchmarks.
 */
#include "bench/Probes.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--probe")
        return carousel::RunProbe(argv[2]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
