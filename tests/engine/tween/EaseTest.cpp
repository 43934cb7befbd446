/*
 * Evaluates easing functions at chosen progress values: two tests loop over kAllEases for
 * properties the whole set shares, and the others pin single values and the overshoot of OutBack.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace shelter {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(EaseName(e));
    EXPECT_FLOAT_EQ(Evaluate(e, 0.f), 0.f);
    EXPECT_FLOAT_EQ(Evaluate(e, 1.f), 1.f);
    // Progress outside 0 ... 1 is held at the ends.
    EXPECT_FLOAT_EQ(Evaluate(e, -0.5f), 0.f);
    EXPECT_FLOAT_EQ(Evaluate(e, 1.5f), 1.f);
  }
}

TEST(Ease, EveryEaseIsContinuousNearItsEnds) {
  for (Ease e : kAllEases) {
    if (e == Ease::Flash) continue;  // a step on purpose
    SCOPED_TRACE(EaseName(e));
    // Over a step of 0.0001 a tolerance of 0.01 leaves room for a steep slope but not for a jump.
    EXPECT_NEAR(Evaluate(e, 0.0001f), 0.f, 0.01f);
    EXPECT_NEAR(Evaluate(e, 0.9999f), 1.f, 0.01f);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. Flash is still 0 at 0.99, and the first test needs it
  // to be 1 at 1.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},    {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::Flash, 0.99f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, OutBackOvershootsAndMoreOvershootGoesFurther) {
  float peak = 0.f;
  float peakStrong = 0.f;
  for (int i = 1; i < 100; ++i) {
    const float t = static_cast<float>(i) / 100.f;
    peak = std::max(peak, Evaluate(Ease::OutBack, t));
    peakStrong = std::max(peakStrong, Evaluate(Ease::OutBack, t, 3.f));
  }
  // A peak above 1 means the curve passed its end value.
  EXPECT_GT(peak, 1.05f);
  EXPECT_GT(peakStrong, peak);
}

}  // namespace
}  // namespace shelter
