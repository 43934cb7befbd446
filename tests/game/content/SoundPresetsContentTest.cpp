// The shared recipes "preset" entries name (assets/resources/sound_presets.json), made as a
// scene load makes them: each is audible, finite, within range and of a sensible length, a
// one-shot ends without a click, and no two sound alike.
#include "engine/audio/SoundLibrary.h"
#include "engine/platform/TextResources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>

namespace shelter::audio {
namespace {

TEST(SoundPresetsContent, EveryPresetIsAudibleFiniteInRangeAndOfASensibleLength) {
  TextResources resources(std::string(SHELTER_SOURCE_DIR) + "/assets/resources");
  const ScopedTextResources installed(resources);
  const auto text = resources.Load("sound_presets");
  ASSERT_TRUE(text);
  const nlohmann::json presets = nlohmann::json::parse(*text)["sounds"];
  ASSERT_GE(presets.size(), 20u);
  std::set<std::vector<float>> seen;
  for (const auto& recipe : presets) {
    const std::string name = recipe["name"];
    SCOPED_TRACE(name);
    // Through a library entry that names it, as a scene file would.
    const auto sound = MakeSound(nlohmann::json{{"name", "x"}, {"preset", name}}, {});
    ASSERT_NE(sound, nullptr);
    const bool music = recipe.value("loop", false);
    EXPECT_GE(sound->seconds(), music ? 8.f : 0.02f);
    EXPECT_LE(sound->seconds(), music ? 60.f : 2.f);
    double energy = 0;
    float peak = 0;
    for (float s : sound->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.1f);
    EXPECT_GT(std::sqrt(energy / double(sound->samples.size())), 0.01);
    if (!music) EXPECT_LT(std::abs(sound->samples.back()), 0.01f) << "ends with a click";
    EXPECT_TRUE(seen.insert(sound->samples).second) << "sounds like another preset";
  }
}

}  // namespace
}  // namespace shelter::audio
