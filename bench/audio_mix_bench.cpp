// Mixing 32 voices of the bundled sounds (effects panned and placed in the world, the
// music loop) for 10 ms of audio at a time, the block the desktop device asks for. Target:
// at most 0.2 ms of CPU per 10 ms block (counter "cpu_us_per_10ms") and no allocation
// (counter "allocs"); a Release run that misses either reports an error.
//
// BM_SteadyFrameWithSounds runs whole scene frames as the game does: effects started from
// SoundEffects of a library, the music looping, the listener on the main camera and the
// frame's sound mixed at its end. Target: no allocation in a steady frame.
#include "support/AllocationCounter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace shelter::audio {
namespace {

constexpr std::size_t kBlockFrames = kSampleRate / 100;  // 10 ms

// The bundled sound library (assets/templates/sounds.json), made as a scene load makes it.
const std::vector<std::shared_ptr<const SoundAsset>>& BundledSounds() {
  static const std::vector<std::shared_ptr<const SoundAsset>> sounds = [] {
    const std::string path = std::string(SHELTER_SOURCE_ASSETS) + "/templates/sounds.json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const auto file = nlohmann::json::parse(in);
    std::vector<std::shared_ptr<const SoundAsset>> out;
    for (const auto& component : file["templates"]["Sounds"]["components"])
      if (component["type"] == "SoundLibrary")
        for (const auto& entry : component["sounds"]) out.push_back(MakeSound(entry, std::string(SHELTER_SOURCE_ASSETS) + "/templates"));
    return out;
  }();
  return sounds;
}

std::shared_ptr<const SoundAsset> Bundled(std::string_view name) {
  for (const auto& s : BundledSounds())
    if (s->name == name) return s;
  throw std::runtime_error("no bundled sound named " + std::string(name));
}

void BM_Mix32Voices(benchmark::State& state) {
  const auto& sounds = BundledSounds();
  Mixer mixer(Mixer::kDefaultVoices);
  std::vector<float> block(kBlockFrames * 2);
  mixer.SetListener({.position = {0, 1, 5}});
  // Every voice loops so the pool stays full for the whole run: the effects placed in the
  // world, the music loops as music.
  for (std::size_t i = 0; i < Mixer::kDefaultVoices; ++i) {
    const SoundAsset& clip = *sounds[i % sounds.size()];
    const bool music = clip.name.starts_with("music");
    const float x = static_cast<float>(i % 8) * 3.f - 10.f;
    mixer.Play(clip, {.channel = music ? AudioChannel::Music : AudioChannel::Effects,
                      .volume = 0.5f,
                      .loop = true,
                      .positional = !music,
                      .position = {x, 0.f, static_cast<float>(i / 8) * 4.f}});
  }
  const std::uint64_t before = bench::AllocationCount();
  const std::clock_t cpuBefore = std::clock();
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    mixer.Mix(block);
    benchmark::DoNotOptimize(block.data());
    ++blocks;
  }
  const double cpuMicros = 1e6 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / static_cast<double>(blocks);
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(blocks);
  state.counters["voices"] = static_cast<double>(mixer.activeVoices());
  state.counters["cpu_us_per_10ms"] = cpuMicros;
  if (allocations != 0) state.SkipWithError("mixing allocated");
  if (mixer.activeVoices() != Mixer::kDefaultVoices) state.SkipWithError("the pool was not full");
#ifdef NDEBUG
  if (cpuMicros > 200.0) state.SkipWithError("mixing 32 voices took more than 0.2 ms of CPU per 10 ms of audio");
#endif
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

// Starting and ending one-shots on a full pool: what a busy frame does.
void BM_StartAndMixOneShots(benchmark::State& state) {
  Mixer mixer(Mixer::kDefaultVoices);
  const SoundClip& tick = *Bundled("bubble_typing");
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

void BM_SteadyFrameWithSounds(benchmark::State& state) {
  Application app;
  Scene scene(app);
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.AddComponent<Camera>().isMain = true;
  eye.transform().SetPosition({0, 12, -10});
  AudioSystem& audio = AudioSystem::Of(scene);
  const SoundEffect step{Bundled("footstep")};
  const SoundEffect chop{Bundled("axe_crate")};
  const SoundEffect coin{Bundled("chest_coin")};
  const SoundEffect tick{Bundled("bubble_typing"), 1.f, false};
  audio.PlayMusic({Bundled("music_area1"), 1.f, false});
  std::uint64_t frame = 0;
  // The hero walks a circle, stepping and chopping, coins arrive, a bubble types.
  const auto play = [&] {
    const float angle = static_cast<float>(frame) * 0.02f;
    const glm::vec3 hero{6.f * std::cos(angle), 0.f, 6.f * std::sin(angle)};
    if (frame % 18 == 0) audio.PlayEffect(step, hero);
    if (frame % 8 == 0) audio.PlayEffect(chop, hero + glm::vec3(1, 0, 0));
    if (frame % 45 == 0) audio.PlayEffect(coin);
    if (frame % 4 == 0) audio.PlayEffect(tick);
    audio.mixer().SetListener({.position = eye.transform().position()});
    scene.Frame(1.f / 60.f);
    ++frame;
  };
  for (int warm = 0; warm < 120; ++warm) play();  // every voice slot and buffer in use once
  const std::uint64_t before = bench::AllocationCount();
  std::size_t busiest = 0;
  for (auto _ : state) {
    play();
    busiest = std::max(busiest, audio.mixer().activeVoices());
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["busiest_voices"] = static_cast<double>(busiest);
  state.counters["refused"] = static_cast<double>(audio.mixer().refusedCount());
  if (allocations != 0) state.SkipWithError("a steady frame with sounds playing allocated");
}
BENCHMARK(BM_SteadyFrameWithSounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shelter::audio

BENCHMARK_MAIN();
