/*
 * Checks curve evaluation through a table of cases run in one loop, each with a trace so that a
 * failure names its case. Key insertion is checked apart, on a curve built one key at a time.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace shelter {
namespace {

TEST(AnimationCurve, Evaluates) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Ease in-out at a quarter gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. In the Hermite case both
  // values are 0, so only the first key's outgoing tangent counts: 0.125 * 2 = 0.25.
  const Case cases[] = {
      {"empty curve", AnimationCurve{}, 0.5f, 0.f},
      {"linear line midway", AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f), 0.5f, 1.f},
      {"before the first key holds it", AnimationCurve::Linear(1.f, 3.f, 2.f, 5.f), 0.f, 3.f},
      {"after the last key holds it", AnimationCurve::Linear(1.f, 3.f, 2.f, 5.f), 9.f, 5.f},
      {"ease in-out is smooth in the middle", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.5f, 0.5f},
      {"ease in-out starts slowly", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f},
      {"constant", AnimationCurve::Constant(0.f, 1.f, 7.f), 0.3f, 7.f},
      {"linear mode ignores tangents",
       AnimationCurve({{0.f, 0.f, 5.f, 5.f}, {1.f, 1.f, -5.f, -5.f}}, CurveInterpolation::Linear), 0.25f, 0.25f},
      {"hermite follows tangents",
       AnimationCurve({{0.f, 0.f, 0.f, 2.f}, {1.f, 0.f, 0.f, 0.f}}), 0.5f, 0.25f},
      {"an infinite tangent makes a step", AnimationCurve({{0.f, 1.f, 0.f, inf}, {1.f, 3.f, 0.f, 0.f}}), 0.9f, 1.f},
      {"three keys, second segment", AnimationCurve({{0.f, 0.f}, {1.f, 1.f}, {2.f, 0.f}}, CurveInterpolation::Linear),
       1.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(AnimationCurve, KeysStayOrderedAndReplaceAtTheSameTime) {
  AnimationCurve curve;
  curve.interpolation = CurveInterpolation::Linear;
  curve.AddKey({2.f, 20.f});
  curve.AddKey({0.f, 0.f});
  curve.AddKey({1.f, 5.f});
  // This replaces the 5 at time 1, so 1.5 lies midway between 10 and 20 and gives 15; keeping the
  // 5 would give 12.5.
  curve.AddKey({1.f, 10.f});
  ASSERT_EQ(curve.keys.size(), 3u);
  EXPECT_EQ(curve.firstTime(), 0.f);
  EXPECT_EQ(curve.lastTime(), 2.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15.f);
}

}  // namespace
}  // namespace shelter
