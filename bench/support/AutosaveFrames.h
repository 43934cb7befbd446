#pragma once
// Frames of a running game, told apart: the steady ones, and those in which the save store's
// 45-second autosave gathers and serialises every record, which are no steady frame. A
// benchmark world keeps one, watching its scene's save store, and measures its frames
// through it:
//
//   world.autosaves.Measure(state, [&] { world.Frame(); });
//
// which reports "allocs_per_frame" over the steady frames and "autosave_frames".
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveHolder.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace shelter::bench {

class AutosaveFrames {
 public:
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
    for (auto _ : state) {
      const std::uint64_t allocationsBefore = AllocationCount();
      const std::uint64_t savesBefore = saves_;
      frame();
      ++frames;
      if (saves_ != savesBefore) {
        ++saveFrames;
        // The save's file goes to the disk on the writer thread, whose allocations the
        // process-wide counter would otherwise charge to the frames that follow.
        state.PauseTiming();
        if (holder_) holder_->WaitForWrites();
        state.ResumeTiming();
        continue;
      }
      steadyAllocations += AllocationCount() - allocationsBefore;
    }
    const std::uint64_t steadyFrames = frames - saveFrames;
    state.counters["allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["autosave_frames"] = static_cast<double>(saveFrames);
  }

 private:
  game::SaveHolder* holder_ = nullptr;
  Subscription gathers_;
  std::uint64_t saves_ = 0;
};

}  // namespace shelter::bench
