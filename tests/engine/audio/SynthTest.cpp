/*
 * Renders the built-in clips by name and checks that they are audible, within range, repeatable
 * and different from one another.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace shelter::audio {
namespace {

TEST(Synth, EveryClipIsAudibleFiniteInRangeAndOfASensibleLength) {
  ClipLibrary library;
  SynthesiseAll(library);
  // Equal counts also show that no name occurs twice, since adding a name again replaces the
  // earlier clip.
  ASSERT_EQ(library.size(), SynthesisedClipNames().size());
  for (std::string_view name : SynthesisedClipNames()) {
    const SoundClip* clip = library.Find(name);
    ASSERT_NE(clip, nullptr) << name;
    const bool music = name == "music_loop";
    EXPECT_GE(clip->seconds(), music ? 8.f : 0.02f) << name;
    EXPECT_LE(clip->seconds(), music ? 60.f : 2.f) << name;
    double energy = 0;
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s)) << name;
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_LE(peak, 1.f) << name;
    EXPECT_GT(peak, 0.1f) << name;
    const double rms = std::sqrt(energy / double(clip->samples.size()));
    EXPECT_GT(rms, 0.01) << name;
    // The music is exempt, as it may end at full level; a one-shot that stops far from zero is
    // heard as a click.
    if (!music) {
      EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << name << " ends with a click";
    }
  }
}

TEST(Synth, ClipsAreDeterministicAndDistinct) {
  std::set<std::vector<float>> seen;
  for (std::string_view name : SynthesisedClipNames()) {
    const SoundClip a = SynthesiseClip(name);
    EXPECT_EQ(a.samples, SynthesiseClip(name).samples) << name;
    // insert reports false when an identical sample vector is already in the set.
    EXPECT_TRUE(seen.insert(a.samples).second) << name << " sounds like another clip";
  }
  EXPECT_TRUE(SynthesiseClip("no_such_sound").samples.empty());
}

}  // namespace
}  // namespace shelter::audio
