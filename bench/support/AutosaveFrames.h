#pragma once
// Frames of a running game, told apart: the steady ones, and those in which the save store's
// 45-second autosave gathers and serialises every record, which are no steady frame. A
// benchmark world keeps one, watching its scene's save store, and measures its frames
// through it:
//
//   world.autosaves.Measure(state, [&] { world.Frame(); });
//
// which reports "allocs_per_frame" over the steady frames, "autosave_frames", and the mean
// wall time of both kinds ("steady_frame_us", "autosave_frame_us") and their difference
// ("autosave_extra_us"): what the autosave adds to its frame. The same difference in the
// game thread's CPU time ("autosave_extra_cpu_us", with `cpuClock` set) leaves out the time
// a busy machine takes the thread away, which a handful of autosave frames cannot average
// out. Reading that clock costs a system call or two a frame (about a microsecond here), so
// it is off unless a benchmark asks; its frame times then include it.
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveHolder.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>

namespace shelter::bench {

class AutosaveFrames {
 public:
  bool cpuClock = false;

  // Watches the save store of the game the context started.
  void Watch(SceneContext& context) {
    holder_ = &context.container()->Resolve<game::SaveHolder>();
    gathers_ = context.container()->Resolve<MessageBroker>().Subscribe<game::SaveGatherDataRequest>(
        [this](const game::SaveGatherDataRequest&) { ++saves_; });
  }

  // Runs `frame` once per iteration of the measured loop.
  template <class Frame>
  void Measure(benchmark::State& state, Frame&& frame) {
    std::uint64_t frames = 0;
    std::uint64_t steadyAllocations = 0;
    std::uint64_t saveFrames = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration steadyTime{};
    Clock::duration saveTime{};
    double steadyCpu = 0.0;
    double saveCpu = 0.0;
    for (auto _ : state) {
      const std::uint64_t allocationsBefore = AllocationCount();
      const std::uint64_t savesBefore = saves_;
      const double cpuStart = cpuClock ? ThreadCpuMicros() : 0.0;
      const Clock::time_point start = Clock::now();
      frame();
      const Clock::duration took = Clock::now() - start;
      const double cpu = cpuClock ? ThreadCpuMicros() - cpuStart : 0.0;
      ++frames;
      if (saves_ != savesBefore) {
        ++saveFrames;
        saveTime += took;
        saveCpu += cpu;
        // The save's file goes to the disk on the writer thread, whose allocations the
        // process-wide counter would otherwise charge to the frames that follow.
        state.PauseTiming();
        if (holder_) holder_->WaitForWrites();
        state.ResumeTiming();
        continue;
      }
      steadyAllocations += AllocationCount() - allocationsBefore;
      steadyTime += took;
      steadyCpu += cpu;
    }
    const std::uint64_t steadyFrames = frames - saveFrames;
    const auto micros = [](Clock::duration d, std::uint64_t n) {
      return n ? std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n) : 0.0;
    };
    state.counters["steady_frame_us"] = micros(steadyTime, steadyFrames);
    if (saveFrames) {
      state.counters["autosave_frame_us"] = micros(saveTime, saveFrames);
      state.counters["autosave_extra_us"] = micros(saveTime, saveFrames) - micros(steadyTime, steadyFrames);
      if (cpuClock)
        state.counters["autosave_extra_cpu_us"] = saveCpu / static_cast<double>(saveFrames) -
                                                  (steadyFrames ? steadyCpu / static_cast<double>(steadyFrames) : 0.0);
    }
    state.counters["allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["autosave_frames"] = static_cast<double>(saveFrames);
  }

 private:
  static double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  }

  game::SaveHolder* holder_ = nullptr;
  Subscription gathers_;
  std::uint64_t saves_ = 0;
};

}  // namespace shelter::bench
