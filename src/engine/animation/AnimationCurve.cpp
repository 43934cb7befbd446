/*
 * Builds and evaluates keyframe curves. The factories and the constructor add keys through AddKey,
 * which keeps times unique and ordered; Evaluate's binary search and its divisions depend on that.
 * It picks the segment around the time and blends it in a straight line or through Hermite.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  // Only the two tangents facing this segment count. The test must precede the sum, where infinity
  // times a zero weight would give NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per second while t runs from 0 to 1, hence the factor span. From 0 to 1
  // over 2 seconds, the midpoint is 0.5 with flat tangents and 0.75 if the first key leaves at
  // slope 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes, CurveInterpolation mode)
    : interpolation(mode) {
  for (const Keyframe& k : keyframes) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With equal times the slope would divide by zero. AddKey then keeps just the second key, so the
  // curve is v1 throughout.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == key.time) {
    *it = key;
    return;
  }
  keys.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The end checks above ensure that a key exists on both sides. A time exactly on an inner key
  // starts the segment after it, so a step jumps at that key.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (interpolation == CurveInterpolation::Linear) {
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
  }
  return Hermite(a, b, time);
}

}  // namespace shelter
