// Mixing 32 voices of the synthesised clips (effects panned and placed in the world, the
// music loop) for 10 ms of audio at a time, the block the desktop device asks for. Target:
// at most 0.2 ms of CPU per 10 ms block and no allocation (counter "allocs").
#include "support/AllocationCounter.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace shelter::audio {
namespace {

constexpr std::size_t kBlockFrames = kSampleRate / 100;  // 10 ms

void BM_Mix32Voices(benchmark::State& state) {
  ClipLibrary library;
  SynthesiseAll(library);
  Mixer mixer(Mixer::kDefaultVoices);
  const auto names = SynthesisedClipNames();
  std::vector<float> block(kBlockFrames * 2);
  mixer.SetListener({.position = {0, 1, 5}});
  // Every voice loops so the pool stays full for the whole run.
  for (std::size_t i = 0; i < Mixer::kDefaultVoices; ++i) {
    const SoundClip& clip = *library.Find(names[i % names.size()]);
    const float x = static_cast<float>(i % 8) * 3.f - 10.f;
    mixer.Play(clip, {.channel = clip.name == "music_loop" ? AudioChannel::Music : AudioChannel::Effects,
                      .volume = 0.5f,
                      .loop = true,
                      .positional = clip.name != "music_loop",
                      .position = {x, 0.f, static_cast<float>(i / 8) * 4.f}});
  }
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    mixer.Mix(block);
    benchmark::DoNotOptimize(block.data());
    ++blocks;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(blocks);
  state.counters["voices"] = static_cast<double>(mixer.activeVoices());
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

// Starting and ending one-shots on a full pool: what a busy frame does.
void BM_StartAndMixOneShots(benchmark::State& state) {
  ClipLibrary library;
  SynthesiseAll(library);
  Mixer mixer(Mixer::kDefaultVoices);
  const SoundClip& tick = *library.Find("typing_tick");
  std::vector<float> block(kBlockFrames * 2);
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) mixer.Play(tick, {.pan = 0.25f * static_cast<float>(i % 4) - 0.5f});
    mixer.Mix(block);
    benchmark::DoNotOptimize(block.data());
    ++blocks;
  }
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(blocks);
  state.counters["refused"] = static_cast<double>(mixer.refusedCount());
}
BENCHMARK(BM_StartAndMixOneShots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shelter::audio

BENCHMARK_MAIN();
