#pragma once
// BENCHMARK_MAIN for benchmarks that keep worlds in statics between runs: `teardown`
// destroys them after the runs, while the engine's own statics (registries the scene's
// components unregister from) still live. The exit status is 1 when a run was marked
// failed (Google Benchmark's own stays 0 after SkipWithError).
#include <benchmark/benchmark.h>

#include <string>

namespace shelter::bench {

inline bool& FailedFlag() {
  static bool failed = false;
  return failed;
}

// Fails the run, and the program's exit status.
inline void MarkFailed(benchmark::State& state, const std::string& why) {
  FailedFlag() = true;
  state.SkipWithError(why.c_str());
}

template <class Teardown>
int RunBenchmarks(int argc, char** argv, Teardown teardown) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  teardown();
  benchmark::Shutdown();
  return FailedFlag() ? 1 : 0;
}

inline int RunBenchmarks(int argc, char** argv) {
  return RunBenchmarks(argc, argv, [] {});
}

}  // namespace shelter::bench
