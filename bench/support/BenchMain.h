#pragma once
// BENCHMARK_MAIN for benchmarks that keep worlds in statics between runs: `teardown`
// destroys them after the runs, while the engine's own statics (registries the scene's
// components unregister from) still live.
#include <benchmark/benchmark.h>

namespace shelter::bench {

template <class Teardown>
int RunBenchmarks(int argc, char** argv, Teardown teardown) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  teardown();
  benchmark::Shutdown();
  return 0;
}

}  // namespace shelter::bench
