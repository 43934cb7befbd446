// Sounds named in scene data: a library's entries are made as the file loads (a recipe, a
// shared recipe of the sound presets or a WAV file beside the file), and effect fields find
// them by name.
#include "engine/audio/AudioComponents.h"
#include "engine/audio/SoundEffect.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"
#include "engine/core/Scene.h"
#include "engine/platform/TextResources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneLoadError.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace shelter::audio {
namespace {
namespace fs = std::filesystem;

// Three effect fields let one scene give an effect as a name, as an object and as null or nothing.
struct Beeper final : Component {
  SoundEffect hit;
  SoundEffect click;
  SoundEffect quiet;
};

float Peak(const SoundClip& clip) {
  float peak = 0.f;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The recipe of the presets' "blip", as a library entry would write it.
constexpr const char* kBlipRecipe =
    R"("seconds": 0.05, "peak": 0.3, "layers": [{"tone": "square", "from": 1800, "to": 1600, "decay": 0.006},
       {"noise": 131, "lowPass": 8000, "highPass": 2000, "seconds": 0.03, "gain": 0.4, "decay": 0.004}])";

// Gives each test a temporary folder for WAV files, a registry that knows SoundLibrary and Beeper,
// and presets installed for as long as the fixture lives. Load builds into the fixture's scene and
// keeps the SceneFile; LoadError is for text that should fail. Members go in reverse order, so
// file and scene are gone before the presets.
class SoundLibraryTest : public ::testing::Test {
 protected:
  SoundLibraryTest() {
    RegisterAudioComponents(registry);
    registry.Add<Beeper>().Field("hit", &Beeper::hit).Field("click", &Beeper::click).Field("quiet", &Beeper::quiet);
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("shelter-sounds-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sounds");
    // Doubled braces stand for literal ones in fmt; the single pair takes kBlipRecipe. The last
    // three presets are wrong on purpose, and that troubles only an entry that names one: other
    // tests load blip from the same text.
    presets.Add("sound_presets", fmt::format(R"({{"sounds": [
      {{"name": "blip", {}}},
      {{"name": "drone", "loop": true, "peak": 0.4, "layers": [{{"tone": "sine", "from": 110, "seconds": 1}}]}},
      {{"name": "broken", "layers": [{{"tone": "flute", "seconds": 1}}]}},
      {{"name": "nested", "preset": "blip"}},
      {{"name": "filed", "wav": "x.wav", "layers": [{{"tone": "sine", "seconds": 1}}]}}]}})",
                                             kBlipRecipe));
  }
  ~SoundLibraryTest() override { fs::remove_all(folder); }

  // A scene file in `folder`, so WAV paths resolve beside it.
  void Load(const std::string& objects) {
    file = SceneFile::Parse(registry, R"({"objects": [)" + objects + "]}", (folder / "scene.json").string(),
                            folder.string());
    file->Build(scene);
  }

  // Returns the message of the SceneLoadError. Parse and Build are both inside the try, and the
  // scene is a throwaway, so a half-built load leaves the fixture's scene alone. The text for a
  // load that succeeds contains neither an expected message nor the file name, so a mistake let
  // through fails the caller's checks.
  std::string LoadError(const std::string& objects) {
    try {
      Scene other(app);
      SceneFile::Parse(registry, R"({"objects": [)" + objects + "]}", (folder / "bad.json").string(), folder.string())
          ->Build(other);
    } catch (const SceneLoadError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  TextResources presets;
  ScopedTextResources installedPresets{presets};
  Application app;
  Scene scene{app};
  ComponentRegistry registry;
  std::unique_ptr<SceneFile> file;
  fs::path folder;
};

TEST_F(SoundLibraryTest, EntriesAreMadeFromRecipesPresetsAndFilesAndFieldsFindThemByName) {
  // A 24 kHz stereo file: read, mixed down to mono and brought to the mixer's rate.
  std::vector<float> stereo;
  // 0.1 s with 0.5 on the left and 0.1 on the right, which mix down to (0.5 + 0.1) / 2 = 0.3.
  for (int i = 0; i < 2400; ++i) stereo.insert(stereo.end(), {0.5f, 0.1f});
  ASSERT_TRUE(WriteWav(folder / "sounds" / "thud.wav", stereo, 24000));

  // The effects come first: names are looked up once every object exists.
  Load(R"(
    {"name": "Hero", "components": [{"type": "Beeper", "hit": "chop",
       "click": {"clip": "tick", "volume": 0.5, "positional": false}, "quiet": null}]},
    {"name": "Sounds", "components": [{"type": "SoundLibrary", "sounds": [
       {"name": "chop", "seconds": 0.25, "peak": 0.7, "layers": [
          {"tone": "triangle", "from": 220, "to": 120, "seconds": 0.2, "gain": 0.8, "attack": 0.001, "decay": 0.05},
          {"noise": 21, "lowPass": 3000, "highPass": 200, "start": 0.01, "seconds": 0.1, "decay": 0.02}]},
       {"name": "tick", "preset": "blip"},
       {"name": "thud", "wav": "sounds/thud.wav"},
       {"name": "hum", "loop": true, "peak": 0.3, "layers": [{"tone": "sine", "from": 110, "seconds": 2}]}]}]}
  )");

  const Beeper& beeper = *scene.Find("Hero")->GetComponent<Beeper>();
  ASSERT_TRUE(beeper.hit);
  EXPECT_EQ(beeper.hit.clip->name, "chop");
  // The entry's seconds set the length, 0.25 * 48000 = 12000 samples, although its last layer ends
  // at 0.2 s.
  EXPECT_EQ(beeper.hit.clip->samples.size(), std::size_t(0.25 * kSampleRate));
  EXPECT_NEAR(Peak(*beeper.hit.clip), 0.7f, 1e-4f);
  EXPECT_LT(std::abs(beeper.hit.clip->samples.back()), 1e-3f) << "a one-shot fades out at its end";
  // A bare name leaves volume and positional at their defaults.
  EXPECT_FLOAT_EQ(beeper.hit.volume, 1.f);
  EXPECT_TRUE(beeper.hit.positional);

  ASSERT_TRUE(beeper.click);
  // A preset sounds as its recipe written into the library would.
  EXPECT_EQ(beeper.click.clip->samples,
            MakeSound(nlohmann::json::parse(fmt::format(R"({{"name": "own", {}}})", kBlipRecipe)), folder)->samples);
  EXPECT_FLOAT_EQ(beeper.click.volume, 0.5f);
  EXPECT_FALSE(beeper.click.positional);
  EXPECT_FALSE(beeper.quiet);

  const auto thud = SoundLibrary::FindIn(scene, "thud");
  ASSERT_NE(thud, nullptr);
  // Not 4800: the 2399 gaps between the frames get one sample each, and 2400 + 2399 = 4799.
  ASSERT_EQ(thud->samples.size(), 4799u);  // 2400 frames at twice the rate
  EXPECT_NEAR(thud->samples[1000], 0.3f, 1e-3f);

  // A loop keeps its level up to its last sample: no fade at the seam.
  const auto hum = SoundLibrary::FindIn(scene, "hum");
  ASSERT_NE(hum, nullptr);
  EXPECT_NEAR(Peak(*hum), 0.3f, 1e-4f);
  // 48 samples are the last millisecond. Two seconds of 110 Hz are 220 whole cycles, so the very
  // last sample lies near zero even without a fade; a millisecond earlier the sine is at about
  // 0.64 of its peak, 0.64 * 0.3 = 0.19, which a fade would have pulled down.
  float tail = 0.f;
  for (std::size_t i = hum->samples.size() - 48; i < hum->samples.size(); ++i) tail = std::max(tail, std::abs(hum->samples[i]));
  EXPECT_GT(tail, 0.1f);

  // The same entry loaded again is the same clip: nothing is made twice, and a voice
  // playing it never outlives it.
  Scene again(app);
  SceneFile::Parse(registry, R"({"objects": [{"name": "S", "components": [{"type": "SoundLibrary", "sounds": [
       {"name": "tick", "preset": "blip"}]}]}]})", (folder / "b.json").string(), folder.string())
      ->Build(again);
  // Compares the pointers: a second clip with equal samples would not pass.
  EXPECT_EQ(SoundLibrary::FindIn(again, "tick"), SoundLibrary::FindIn(scene, "tick"));
}

TEST_F(SoundLibraryTest, MistakesNameTheFieldAndWhatWasExpected) {
  // Wraps one entry in an otherwise correct scene, so the entry is the one thing that can be at
  // fault.
  const auto library = [](const std::string& entry) {
    return R"({"name": "Sounds", "components": [{"type": "SoundLibrary", "sounds": [)" + entry + "]}]}";
  };
  const auto beeper = [&](const std::string& hit) {
    return R"({"name": "Hero", "components": [{"type": "Beeper", "hit": )" + hit + "}]}, " +
           library(R"({"name": "chop", "preset": "blip"})");
  };
  struct Case {
    std::string objects;
    std::string says;
  };
  // Each text is looked for as a part of the whole message, so a row gives just what it is about.
  // Trouble inside a preset is reported through the entry that names it, with the preset's name
  // before the path of the field, as in layers[0].tone. The beeper rows pass JSON text: "axe"
  // keeps its quotes and is a string, 7 is a number.
  const Case cases[] = {
      {library(R"({"preset": "blip"})"), "name: expected the sound's name"},
      {library(R"({"name": "a", "preset": "kazoo"})"),
       "preset: expected the name of a recipe of the sound presets (\"blip\", \"drone\", \"broken\", \"nested\", \"filed\")"},
      {library(R"({"name": "a", "preset": 7})"), "preset: expected the name of a recipe"},
      {library(R"({"name": "a", "preset": "broken"})"), "preset: the preset \"broken\": layers[0].tone: expected a wave"},
      {library(R"({"name": "a", "preset": "nested"})"), "the preset \"nested\" is no recipe"},
      {library(R"({"name": "a", "preset": "filed"})"), "the preset \"filed\": unknown member \"wav\""},
      {library(R"({"name": "a", "preset": "blip", "wav": "x.wav"})"), "exactly one of"},
      {library(R"({"name": "a", "pitch": 2, "preset": "blip"})"), "unknown member \"pitch\""},
      {library(R"({"name": "a", "wav": "sounds/none.wav"})"), "none.wav: cannot read it"},
      {library(R"({"name": "a", "layers": [{"tone": "sine", "noise": 3, "seconds": 1}]})"), "either \"tone\""},
      {library(R"({"name": "a", "layers": [{"tone": "flute", "seconds": 1}]})"), "layers[0].tone: expected a wave"},
      {library(R"({"name": "a", "layers": [{"tone": "sine", "from": -5, "seconds": 1}]})"), "layers[0].from"},
      {library(R"({"name": "a", "layers": [{"noise": 1, "volume": 1, "seconds": 1}]})"), "unknown member \"volume\""},
      {library(R"({"name": "a", "layers": [{"tone": "sine"}]})"), "seconds"},
      {library(R"({"name": "a", "layers": [{"tone": "sine", "seconds": 500}]})"), "at most 120 seconds"},
      {beeper(R"("axe")"), "no sound named \"axe\" in a SoundLibrary"},
      {beeper(R"({"clip": "chop", "volume": 2})"), "\"volume\": expected a number from 0 to 1"},
      {beeper(R"({"volume": 1})"), "names its sound in \"clip\""},
      {beeper(R"({"clip": "chop", "loud": true})"), "unknown member \"loud\""},
      {beeper("7"), "expected a sound effect"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.objects);
    EXPECT_NE(error.find(c.says), std::string::npos) << error << "\n  for " << c.objects;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
  }

  // Without the presets, or with a damaged presets text, a preset entry says so.
  const std::string usesPreset = library(R"({"name": "a", "preset": "blip"})");
  // No text at all against JSON that breaks off: the second has to come out as a SceneLoadError
  // too, since LoadError would not catch a parser's exception.
  TextResources none;
  TextResources damaged;
  damaged.Add("sound_presets", R"({"sounds": [)");
  const std::pair<TextResources*, std::string> missing[] = {
      {&none, "no sound presets are installed (the resource \"sound_presets\")"},
      {&damaged, "the resource \"sound_presets\" is not an object with a \"sounds\" list"},
  };
  for (const auto& [resources, says] : missing) {
    const ScopedTextResources installed(*resources);
    const std::string error = LoadError(usesPreset);
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
}

TEST_F(SoundLibraryTest, APresetKeepsItsRecipesLevelUnlessTheEntryGivesOne) {
  // One preset is used under two names with different peaks, so a clip cannot be shared on the
  // preset's name alone.
  Load(R"({"name": "Sounds", "components": [{"type": "SoundLibrary", "sounds": [
       {"name": "as is", "preset": "blip"}, {"name": "quieter", "preset": "blip", "peak": 0.1},
       {"name": "drone", "preset": "drone"}]}]})");
  EXPECT_NEAR(Peak(*SoundLibrary::FindIn(scene, "as is")), 0.3f, 1e-4f);
  EXPECT_NEAR(Peak(*SoundLibrary::FindIn(scene, "quieter")), 0.1f, 1e-4f);
  // The recipe's "loop" keeps the seam: no fade at the end.
  const auto drone = SoundLibrary::FindIn(scene, "drone");
  EXPECT_NEAR(Peak(*drone), 0.4f, 1e-4f);
  float tail = 0.f;
  for (std::size_t i = drone->samples.size() - 48; i < drone->samples.size(); ++i)
    tail = std::max(tail, std::abs(drone->samples[i]));
  EXPECT_GT(tail, 0.1f);
}

// A long recipe is made on several threads, each layer apart; the clip is still every
// layer added in order to one buffer, sample for sample.
TEST_F(SoundLibraryTest, LongRecipesMadeOnSeveralThreadsEqualTheirLayersAddedInOrder) {
  std::string layers;
  // The expected clip is made layer by layer on this thread. Float sums depend on the order of
  // adding, so an exact match needs the same order.
  std::vector<float> expected = synth::Silence(6.f);
  for (int i = 0; i < 24; ++i) {
    // Starts lie 0.2 s apart and lengths run from 1 to 1.2 s, so neighbours overlap. The last
    // layer ends at 4.6 + 1.15 = 5.75 s, inside the 6 s.
    const float start = 0.2f * static_cast<float>(i);
    const float length = 1.f + 0.05f * static_cast<float>(i % 5);
    if (i % 3 == 2) {
      // fmt writes a float with enough digits to read back the same value, which the exact
      // comparison below needs. The entry gives no attack, and AddNoise gets 0 for it.
      layers += fmt::format(R"({{"noise": {}, "lowPass": 2000, "highPass": 100, "start": {}, "seconds": {}, "gain": 0.3, "decay": 0.4}},)",
                            i, start, length);
      synth::AddNoise(expected, static_cast<std::uint32_t>(i), 2000.f, 100.f, start, length, 0.3f, 0.f, 0.4f);
    } else {
      const char* wave = i % 3 == 0 ? "sine" : "triangle";
      // Odd layers glide: 1 is a triangle from 220 to 330 Hz, 3 a sine that does the same, 4 a
      // steady triangle.
      const float to = i % 2 ? 330.f : 220.f;  // glides and steady tones
      layers += fmt::format(R"({{"tone": "{}", "from": 220, "to": {}, "start": {}, "seconds": {}, "gain": 0.5, "attack": 0.01, "decay": 0.6}},)",
                            wave, to, start, length);
      synth::AddTone(expected, i % 3 == 0 ? synth::Wave::Sine : synth::Wave::Triangle, 220.f, to, start, length, 0.5f,
                     0.01f, 0.6f);
    }
  }
  // Drops the comma after the last layer, which JSON does not allow.
  layers.pop_back();
  // The entry names no peak, so 0.8 is the level a recipe gets by default. The end fade of a
  // one-shot is not applied here: the last quarter second is silent and leaves it nothing to
  // change.
  synth::Normalise(expected, 0.8f);
  Load(R"({"name": "Sounds", "components": [{"type": "SoundLibrary", "sounds": [
       {"name": "song", "seconds": 6, "layers": [)" + layers + "]}]}]}");
  const auto song = SoundLibrary::FindIn(scene, "song");
  ASSERT_NE(song, nullptr);
  ASSERT_EQ(song->samples.size(), expected.size());
  EXPECT_TRUE(song->samples == expected);
  EXPECT_NEAR(Peak(*song), 0.8f, 1e-4f);
}

TEST_F(SoundLibraryTest, EffectsWriteBackAsTheyAreReadAndLibrariesKeepTheirRecipes) {
  Load(R"(
    {"name": "Hero", "components": [{"type": "Beeper", "hit": "tick", "click": {"clip": "tick", "volume": 0.5}}]},
    {"name": "Sounds", "components": [{"type": "SoundLibrary", "sounds": [{"name": "tick", "preset": "blip"}]}]}
  )");
  const FieldCodec& effects = registry.CodecOf<SoundEffect>();
  const Beeper& beeper = *scene.Find("Hero")->GetComponent<Beeper>();
  // At full volume and positional, the defaults, an effect is written as its bare name.
  EXPECT_EQ(effects.Write(&beeper.hit), "tick");
  // One value off its default brings the full object, with positional written although the scene
  // left it out.
  EXPECT_EQ(effects.Write(&beeper.click), nlohmann::json::parse(R"({"clip": "tick", "volume": 0.5, "positional": true})"));
  // The scene does not mention this field; an effect left unset is written as null.
  EXPECT_EQ(effects.Write(&beeper.quiet), nullptr);
  const auto& library = *scene.Find("Sounds")->GetComponent<SoundLibrary>();
  // What is written is the entry as it was read, not the samples made from it.
  EXPECT_EQ(registry.CodecOf<std::shared_ptr<const SoundAsset>>().Write(&library.sounds[0]),
            nlohmann::json::parse(R"({"name": "tick", "preset": "blip"})"));
}

}  // namespace
}  // namespace shelter::audio
