#pragma once
// A curve of keyframes, as level designers author them for easing and scaling: a value
// over time with either straight segments or cubic Hermite segments shaped by each key's
// tangents. Outside its keys the curve holds its first and last values.
#include <initializer_list>
#include <vector>

namespace shelter {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  // Slopes (value per second) entering and leaving the key; an infinite slope makes the
  // segment a step that holds the earlier key's value.
  float inTangent = 0.f;
  float outTangent = 0.f;
};

enum class CurveInterpolation { Linear, Hermite };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keyframes, CurveInterpolation mode = CurveInterpolation::Hermite);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: slow start, slow finish.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Keeps the keys ordered by time; a key at an existing time replaces it.
  void AddKey(const Keyframe& key);
  float Evaluate(float time) const;
  bool empty() const { return keys.empty(); }
  float firstTime() const { return keys.empty() ? 0.f : keys.front().time; }
  float lastTime() const { return keys.empty() ? 0.f : keys.back().time; }

  std::vector<Keyframe> keys;
  CurveInterpolation interpolation = CurveInterpolation::Hermite;
};

}  // namespace shelter
