// The synthesiser's building blocks, which every recipe is made of.
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shelter::audio::synth {
namespace {

// Zero counts as positive here, so silence adds nothing and the run -0.2, 0, 0.3 counts once. A
// plain wave flips twice a cycle, which makes this a cheap measure of pitch: 200 Hz over one
// second gives about 400.
int SignChanges(const std::vector<float>& s) {
  int changes = 0;
  for (std::size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0.f) != (s[i] < 0.f);
  return changes;
}

TEST(Synth, ToneHasItsPitchAndGainAndSitsInItsSpan) {
  struct Case {
    Wave wave;
    float from;
    float to;
    int changes;  // in a steady second: two a cycle
  };
  const Case cases[] = {
      {Wave::Sine, 200.f, 200.f, 400}, {Wave::Triangle, 300.f, 300.f, 600}, {Wave::Square, 50.f, 50.f, 100},
      {Wave::Saw, 120.f, 120.f, 240},  {Wave::Sine, 100.f, 400.f, 433},  // the glide is exponential: 300/ln 4 Hz on average
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wave));
    auto s = Silence(1.5f);
    AddTone(s, c.wave, c.from, c.to, 0.25f, 1.f, 0.5f, 0.f, 0.f);
    // The tone starts at 0.25 s and lasts 1 s in a buffer of 1.5 s, so a quarter of a second on
    // either side must stay exactly zero.
    const std::size_t start = kSampleRate / 4;
    const std::size_t end = start + kSampleRate;
    for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(s[i], 0.f) << i;
    for (std::size_t i = end; i < s.size(); ++i) ASSERT_EQ(s[i], 0.f) << i;
    const std::vector<float> span(s.begin() + static_cast<long>(start), s.begin() + static_cast<long>(end));
    EXPECT_NEAR(SignChanges(span), c.changes, 3);
    float peak = 0.f;
    for (float v : span) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5f, 0.01f);
  }
}

TEST(Synth, EnvelopeRisesOverItsAttackAndFallsByItsDecay) {
  auto s = Silence(1.f);
  AddTone(s, Wave::Square, 100.f, 100.f, 0.f, 1.f, 1.f, 0.1f, 0.2f);
  // A square wave only swings between plus and minus its level, so its absolute value is the
  // envelope itself at whatever sample is read.
  const auto at = [&](float seconds) { return std::abs(s[static_cast<std::size_t>(seconds * kSampleRate)]); };
  EXPECT_NEAR(at(0.05f), 0.5f, 0.01f);
  EXPECT_NEAR(at(0.1001f), 1.f, 0.01f);
  // The peak is reached at 0.1 s. One decay time of 0.2 s later the level is exp(-1), about 0.37,
  // and after two it is exp(-2), about 0.14.
  EXPECT_NEAR(at(0.3001f), std::exp(-1.f), 0.01f);
  EXPECT_NEAR(at(0.5001f), std::exp(-2.f), 0.01f);
}

TEST(Synth, NoiseIsTheSameForASeedAndFiltersCutWhatTheyShould) {
  const auto noise = [](std::uint32_t seed, float lowPass, float highPass) {
    auto s = Silence(0.5f);
    AddNoise(s, seed, lowPass, highPass, 0.f, 0.5f, 1.f, 0.f, 0.f);
    return s;
  };
  EXPECT_EQ(noise(7, 0.f, 0.f), noise(7, 0.f, 0.f));
  EXPECT_NE(noise(7, 0.f, 0.f), noise(8, 0.f, 0.f));
  // A low-pass leaves fewer sign changes than white noise, a high-pass as many or more.
  const int white = SignChanges(noise(7, 0.f, 0.f));
  EXPECT_LT(SignChanges(noise(7, 500.f, 0.f)), white / 4);
  EXPECT_GE(SignChanges(noise(7, 0.f, 5000.f)), white);
}

TEST(Synth, NormaliseSetsThePeakAndFadesTheEnd) {
  auto s = Silence(0.1f);
  AddTone(s, Wave::Square, 100.f, 100.f, 0.f, 0.1f, 0.2f, 0.f, 0.f);
  Normalise(s, 0.8f);
  float peak = 0.f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  EXPECT_FLOAT_EQ(peak, 0.8f);
  EXPECT_EQ(s.back(), 0.f);
  // An unfaded square would still stand at 0.8 here, so a value below 0.1 shows the fade at work.
  EXPECT_LT(std::abs(s[s.size() - 10]), 0.1f);
  std::vector<float> silent = Silence(0.01f);
  // A silent buffer has a peak of zero to scale from. It must come back as zeros; a NaN from
  // dividing by that peak would fail the comparison below.
  Normalise(silent, 0.8f);
  for (float v : silent) EXPECT_EQ(v, 0.f);
}

}  // namespace
}  // namespace shelter::audio::synth
