#include "engine/audio/SoundLibrary.h"

#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"
#include "engine/core/AssetIndex.h"
#include "engine/core/Scene.h"
#include "engine/platform/TextResources.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace shelter::audio {
namespace {

struct SoundEntries {
  using Pointer = std::shared_ptr<const SoundAsset>;
  static const std::vector<Pointer>& Entries(const SoundLibrary& library) { return library.sounds; }
  static std::string_view NameOf(const SoundAsset& sound) { return sound.name; }
};
using SoundIndex = AssetIndex<SoundLibrary, SoundEntries>;

// Music loops run to a few tens of seconds; a longer recipe is a slip of a digit.
constexpr float kLongestRecipe = 120.f;
// Made sounds are kept for the process up to this many samples in all (the bundled ones
// take a few million); past it a load makes its own, alive while something holds them.
constexpr std::size_t kKeptSamples = std::size_t{32} << 20;
// The text resource of the shared recipes "preset" entries name.
constexpr std::string_view kPresetsResource = "sound_presets";

[[noreturn]] void Fail(std::string_view member, std::string_view problem) {
  throw std::invalid_argument(member.empty() ? std::string(problem) : fmt::format("{}: {}", member, problem));
}

float Number(const nlohmann::json& object, const char* key, float fallback, float min, float max,
             std::string_view where = {}) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  const std::string member = where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
  if (!it->is_number()) Fail(member, "expected a number");
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < min || v > max) Fail(member, fmt::format("expected a number from {} to {}", min, max));
  return static_cast<float>(v);
}

void OnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys, std::string_view where) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    std::string known;
    for (std::string_view k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
    Fail(where, fmt::format("unknown member \"{}\" (known: {})", key, known));
  }
}

synth::Wave WaveNamed(const nlohmann::json& v, std::string_view where) {
  if (v == "sine") return synth::Wave::Sine;
  if (v == "triangle") return synth::Wave::Triangle;
  if (v == "square") return synth::Wave::Square;
  if (v == "saw") return synth::Wave::Saw;
  Fail(where, "expected a wave: \"sine\", \"triangle\", \"square\" or \"saw\"");
}

// A tone or a noise burst of a recipe, read and checked; times in seconds from the clip's
// start.
struct Layer {
  bool tone = true;
  synth::Wave wave = synth::Wave::Sine;
  float from = 440.f;
  float to = 440.f;
  std::uint32_t seed = 0;
  float lowPass = 0.f;
  float highPass = 0.f;
  float start = 0.f;
  float seconds = 0.f;
  float gain = 1.f;
  float attack = 0.f;
  float decay = 0.f;
};

Layer ReadLayer(float clipSeconds, const nlohmann::json& layer, std::string_view where) {
  if (!layer.is_object()) Fail(where, "expected a layer object with \"tone\" or \"noise\"");
  Layer out;
  out.tone = layer.contains("tone");
  if (out.tone == layer.contains("noise")) Fail(where, "a layer has either \"tone\" (a wave) or \"noise\" (a seed)");
  out.start = Number(layer, "start", 0.f, 0.f, clipSeconds, where);
  out.seconds = Number(layer, "seconds", clipSeconds - out.start, 0.f, 3600.f, where);
  out.gain = Number(layer, "gain", 1.f, 0.f, 10.f, where);
  out.attack = Number(layer, "attack", 0.f, 0.f, 3600.f, where);
  out.decay = Number(layer, "decay", 0.f, 0.f, 3600.f, where);
  if (out.tone) {
    OnlyKeys(layer, {"tone", "from", "to", "start", "seconds", "gain", "attack", "decay"}, where);
    out.wave = WaveNamed(layer["tone"], fmt::format("{}.tone", where));
    out.from = Number(layer, "from", 440.f, 1.f, 20000.f, where);
    out.to = Number(layer, "to", out.from, 1.f, 20000.f, where);
    return out;
  }
  OnlyKeys(layer, {"noise", "lowPass", "highPass", "start", "seconds", "gain", "attack", "decay"}, where);
  const auto& seed = layer["noise"];
  if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > 0xffffffffu)
    Fail(fmt::format("{}.noise", where), "expected a noise seed (a whole number from 0)");
  out.seed = seed.get<std::uint32_t>();
  out.lowPass = Number(layer, "lowPass", 0.f, 0.f, 24000.f, where);
  out.highPass = Number(layer, "highPass", 0.f, 0.f, 24000.f, where);
  return out;
}

void AddLayer(synth::Window out, const Layer& l) {
  if (l.tone) {
    synth::AddTone(out, l.wave, l.from, l.to, l.start, l.seconds, l.gain, l.attack, l.decay);
  } else {
    synth::AddNoise(out, l.seed, l.lowPass, l.highPass, l.start, l.seconds, l.gain, l.attack, l.decay);
  }
}

// Below this many frames of layers in all a recipe is made on the calling thread alone.
constexpr std::size_t kFramesWorthThreads = std::size_t{4} * kSampleRate;
constexpr unsigned kMostThreads = 8;

// Adds the layers to `samples` in their order. A long recipe (the music loops, made while
// the scene loads) is made on several threads: each layer into a buffer of its own, added
// to the clip in layer order as soon as it and every layer before it are done, so every
// sample gets the same additions in the same order as on one thread.
void AddLayers(std::vector<float>& samples, const std::vector<Layer>& layers) {
  const synth::Window clip{samples, 0, samples.size()};
  std::size_t frames = 0;
  for (const Layer& l : layers) {
    const auto span = synth::LayerFrames(l.start, l.seconds, samples.size());
    frames += span.end > span.first ? span.end - span.first : 0;
  }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  const unsigned cores = 1;  // the browser build has no threads
#else
  const unsigned cores = std::thread::hardware_concurrency();
#endif
  const std::size_t helpers = std::min<std::size_t>({cores > 1 ? cores - 1 : 0, kMostThreads - 1, layers.size() - 1});
  if (frames < kFramesWorthThreads || helpers == 0) {
    for (const Layer& l : layers) AddLayer(clip, l);
    return;
  }
  struct Made {
    std::vector<float> samples;
    std::atomic<bool> done{false};
  };
  std::vector<Made> made(layers.size());
  std::atomic<std::size_t> next{0};
  // Makes the next layer nobody has taken yet; false once every one is taken.
  const auto makeNext = [&] {
    const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
    if (k >= layers.size()) return false;
    const Layer& l = layers[k];
    const auto span = synth::LayerFrames(l.start, l.seconds, samples.size());
    Made& m = made[k];
    if (span.end > span.first) {
      m.samples.assign(span.end - span.first, 0.f);
      AddLayer(synth::Window{m.samples, span.first, samples.size()}, l);
    }
    m.done.store(true, std::memory_order_release);
    m.done.notify_one();
    return true;
  };
  std::vector<std::jthread> threads;
  threads.reserve(helpers);
  for (std::size_t t = 0; t < helpers; ++t)
    threads.emplace_back([&] {
      while (makeNext()) {
      }
    });
  for (std::size_t k = 0; k < layers.size(); ++k) {
    Made& m = made[k];
    // Helps while the next layer to add is still being made.
    while (!m.done.load(std::memory_order_acquire))
      if (!makeNext()) m.done.wait(false, std::memory_order_acquire);
    const auto span = synth::LayerFrames(layers[k].start, layers[k].seconds, samples.size());
    for (std::size_t i = 0; i < m.samples.size(); ++i) samples[span.first + i] += m.samples[i];
    std::vector<float>().swap(m.samples);
  }
}

// Scales so the loudest sample is `peak`; a loop keeps its seam as it is, a one-shot fades
// its last milliseconds so it ends without a click.
void Level(std::vector<float>& samples, float peak, bool loop) {
  if (!loop) return synth::Normalise(samples, peak);
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0.f)
    for (float& s : samples) s *= peak / loudest;
}

std::vector<float> FromLayers(const nlohmann::json& entry) {
  const auto& layers = entry["layers"];
  if (!layers.is_array() || layers.empty()) Fail("layers", "expected a list of layers");
  // Without "seconds" the clip lasts until its last layer ends.
  float end = 0.f;
  for (const auto& layer : layers)
    if (layer.is_object())
      end = std::max(end, Number(layer, "start", 0.f, 0.f, 3600.f) + Number(layer, "seconds", 0.f, 0.f, 3600.f));
  const float seconds = Number(entry, "seconds", end, 0.001f, kLongestRecipe);
  if (seconds > kLongestRecipe) Fail("seconds", fmt::format("a recipe lasts at most {} seconds", kLongestRecipe));
  if (seconds <= 0.f) Fail("seconds", "expected the clip's length in seconds (no layer says how long it is)");
  // Every layer is read before any is made: a mistake is found without making anything.
  std::vector<Layer> read;
  read.reserve(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) read.push_back(ReadLayer(seconds, layers[i], fmt::format("layers[{}]", i)));
  std::vector<float> samples = synth::Silence(seconds);
  AddLayers(samples, read);
  return samples;
}

std::vector<float> FromWav(const nlohmann::json& entry, const std::filesystem::path& folder) {
  if (!entry["wav"].is_string()) Fail("wav", "expected the path of a WAV file");
  const std::filesystem::path path = (folder / entry["wav"].get<std::string>()).lexically_normal();
  const std::optional<WavData> wav = ReadWav(path);
  if (!wav || wav->channels < 1 || wav->sampleRate <= 0)
    Fail("wav", fmt::format("{}: cannot read it as a 16-bit PCM WAV file", path.string()));
  const auto channels = static_cast<std::size_t>(wav->channels);
  const std::size_t frames = wav->samples.size() / channels;
  std::vector<float> mono(frames, 0.f);
  for (std::size_t f = 0; f < frames; ++f) {
    for (std::size_t c = 0; c < channels; ++c) mono[f] += wav->samples[f * channels + c];
    mono[f] /= static_cast<float>(channels);
  }
  if (wav->sampleRate == kSampleRate || frames < 2) return mono;
  // Linear resampling to the mixer's rate: good enough for short effects.
  const double step = static_cast<double>(wav->sampleRate) / kSampleRate;
  std::vector<float> out(static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = std::min(static_cast<std::size_t>(at), frames - 2);
    const auto t = static_cast<float>(at - static_cast<double>(k));
    out[i] = mono[k] + (mono[k + 1] - mono[k]) * t;
  }
  return out;
}

// The recipe a "preset" entry names, from the sound presets resource: a recipe entry of
// the same form as a library's, kept apart so many libraries can share it.
nlohmann::json PresetRecipe(const nlohmann::json& preset) {
  if (!preset.is_string()) Fail("preset", "expected the name of a recipe of the sound presets");
  const std::optional<std::string> text = TextResources::Current().Load(kPresetsResource);
  if (!text) Fail("preset", fmt::format("no sound presets are installed (the resource \"{}\")", kPresetsResource));
  const nlohmann::json presets = nlohmann::json::parse(*text, nullptr, false);
  const auto sounds = presets.is_object() ? presets.find("sounds") : presets.end();
  if (presets.is_discarded() || sounds == presets.end() || !sounds->is_array())
    Fail("preset", fmt::format("the resource \"{}\" is not an object with a \"sounds\" list", kPresetsResource));
  std::string known;
  for (const auto& recipe : *sounds) {
    if (!recipe.is_object() || !recipe.contains("name")) continue;
    if (recipe["name"] == preset) {
      if (!recipe.contains("layers"))
        Fail("preset", fmt::format("the preset \"{}\" is no recipe (it has no \"layers\")", preset.get<std::string>()));
      return recipe;
    }
    known += (known.empty() ? "" : ", ") + recipe["name"].dump();
  }
  Fail("preset", fmt::format("expected the name of a recipe of the sound presets ({})", known));
}

std::shared_ptr<const SoundAsset> Make(const nlohmann::json& entry, const std::filesystem::path& folder) {
  if (!entry.is_object()) Fail("", "expected a sound: an object with \"name\" and \"layers\", \"preset\" or \"wav\"");
  OnlyKeys(entry, {"name", "layers", "preset", "wav", "seconds", "peak", "loop"}, "");
  const auto name = entry.find("name");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
    Fail("name", "expected the sound's name");
  const int sources = int(entry.contains("layers")) + int(entry.contains("preset")) + int(entry.contains("wav"));
  if (sources != 1) Fail("", "a sound is made from exactly one of \"layers\", \"preset\" or \"wav\"");
  const auto loop = entry.find("loop");
  if (loop != entry.end() && !loop->is_boolean()) Fail("loop", "expected true or false");
  const bool loops = loop != entry.end() && loop->get<bool>();

  auto sound = std::make_shared<SoundAsset>();
  sound->name = name->get<std::string>();
  sound->source = entry;
  if (entry.contains("preset")) {
    const nlohmann::json recipe = PresetRecipe(entry["preset"]);
    try {
      OnlyKeys(recipe, {"name", "layers", "seconds", "peak", "loop"}, "");
      sound->samples = FromLayers(recipe);
      const auto loop = recipe.find("loop");
      Level(sound->samples, Number(recipe, "peak", 0.8f, 0.001f, 1.f), loop != recipe.end() && *loop == true);
    } catch (const std::invalid_argument& e) {
      Fail("preset", fmt::format("the preset {}: {}", recipe["name"].dump(), e.what()));
    }
    if (entry.contains("peak")) Level(sound->samples, Number(entry, "peak", 1.f, 0.001f, 1.f), loops);
  } else if (entry.contains("wav")) {
    sound->samples = FromWav(entry, folder);
    if (entry.contains("peak")) Level(sound->samples, Number(entry, "peak", 1.f, 0.001f, 1.f), loops);
  } else {
    sound->samples = FromLayers(entry);
    Level(sound->samples, Number(entry, "peak", 0.8f, 0.001f, 1.f), loops);
  }
  if (sound->samples.empty()) Fail("", "the sound has no samples");
  return sound;
}

}  // namespace

std::shared_ptr<const SoundAsset> MakeSound(const nlohmann::json& entry, const std::filesystem::path& folder) {
  // Keyed by the entry's text, and for a file by its path and time, so an edited file is
  // read again.
  std::string key = entry.dump();
  // A preset is keyed by its recipe too: other resources, other sounds.
  if (entry.is_object() && entry.contains("preset")) {
    try {
      key += "|" + PresetRecipe(entry["preset"]).dump();
    } catch (const std::invalid_argument&) {
      // Make says what is wrong with the entry.
    }
  }
  if (entry.is_object() && entry.contains("wav") && entry["wav"].is_string()) {
    const std::filesystem::path path = (folder / entry["wav"].get<std::string>()).lexically_normal();
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    key += fmt::format("|{}|{}", path.string(), ec ? 0 : written.time_since_epoch().count());
  }
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const SoundAsset>, std::less<>> made;
  static std::size_t kept = 0;
  const std::lock_guard lock(mutex);
  if (const auto it = made.find(key); it != made.end()) return it->second;
  auto sound = Make(entry, folder);
  if (kept + sound->samples.size() <= kKeptSamples) {
    kept += sound->samples.size();
    made.emplace(std::move(key), sound);
  }
  return sound;
}

SoundLibrary::SoundLibrary() { AssetLibraries<SoundLibrary>::Added(*this); }
SoundLibrary::~SoundLibrary() { AssetLibraries<SoundLibrary>::Removed(*this); }

std::shared_ptr<const SoundAsset> SoundLibrary::Find(std::string_view name) const {
  for (const auto& s : sounds)
    if (s && s->name == name) return s;
  return nullptr;
}

std::shared_ptr<const SoundAsset> SoundLibrary::FindIn(const Scene& scene, std::string_view name) {
  return SoundIndex::Of(scene).Find(name);
}

}  // namespace shelter::audio
