// The bundled sound library made as the game makes it: every sound starts from silence and
// ends in it (a loop joins its end to its start), stays under its level, and the effects are
// short while the music loops are long and quiet, so nothing clicks or shouts.
#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace shelter::audio {
namespace {

constexpr float kEffectPeak = 0.6f;
constexpr float kMusicPeak = 0.15f;
constexpr float kLongestEffect = 2.5f;  // seconds

nlohmann::json BundledSounds() {
  const std::filesystem::path file = std::filesystem::path(SHELTER_SOURCE_DIR) / "assets/templates/sounds.json";
  std::ifstream in(file);
  return nlohmann::json::parse(in)["templates"]["Sounds"]["components"][0]["sounds"];
}

float Loudest(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float loudest = 0.f;
  for (std::size_t i = from; i < to && i < samples.size(); ++i) loudest = std::max(loudest, std::abs(samples[i]));
  return loudest;
}

TEST(SoundLibraryContent, EverySoundStartsAndEndsQuietlyAtAModestLevel) {
  const nlohmann::json entries = BundledSounds();
  ASSERT_GE(entries.size(), 20u);
  const std::size_t ms = kSampleRate / 1000;
  int loops = 0;
  for (const auto& entry : entries) {
    const std::string name = entry["name"];
    SCOPED_TRACE(name);
    const auto sound = MakeSound(entry, {});
    ASSERT_NE(sound, nullptr);
    const std::vector<float>& s = sound->samples;
    ASSERT_GT(s.size(), 10 * ms);
    const float peak = Loudest(s, 0, s.size());
    const bool loop = entry.value("loop", false);
    EXPECT_LE(peak, (loop ? kMusicPeak : kEffectPeak) + 1e-4f);
    EXPECT_GT(peak, 0.05f);
    // Rises from nothing: no step at the start.
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    if (loop) {
      ++loops;
      EXPECT_GE(sound->seconds(), 10.f);
      // Its end meets its start: both ends quiet, so the seam cannot click.
      EXPECT_LT(Loudest(s, s.size() - 5 * ms, s.size()), 0.02f * peak);
    } else {
      EXPECT_LE(sound->seconds(), kLongestEffect);
      EXPECT_LT(Loudest(s, s.size() - ms, s.size()), 0.05f * peak);
    }
  }
  EXPECT_EQ(loops, 3) << "one music loop per area";
}

}  // namespace
}  // namespace shelter::audio
