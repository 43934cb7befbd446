#pragma once
// The tween shortcuts. Each starts a playing tween with the default ease at once and
// returns its handle for further settings:
//
//   tween::Scale(pivot, glm::vec3(0.f), 0.5f).SetDelay(2.f).SetEase(Ease::OutCubic)
//       .OnComplete([&] { pivot.gameObject().SetActive(false); });
//
// Transform tweens are tied to the transform's object: they end quietly when it is
// destroyed, and tween::Kill(transform) ends them. Other modules add shortcuts of their
// own with tween::To and a getter and a setter.
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace shelter {

class Object;
class Transform;

namespace tween {

TweenSystem& SystemOf(Scene& scene);

// Transforms. Positions and rotations are world values unless named Local.
Tween Move(Transform& target, const glm::vec3& end, float duration);
Tween LocalMove(Transform& target, const glm::vec3& end, float duration);
// One axis only; the other two follow whatever else moves them meanwhile.
Tween MoveX(Transform& target, float end, float duration);
Tween MoveY(Transform& target, float end, float duration);
Tween MoveZ(Transform& target, float end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);
Tween LocalMoveZ(Transform& target, float end, float duration);
// Local scale.
Tween Scale(Transform& target, const glm::vec3& end, float duration);
Tween Scale(Transform& target, float uniformEnd, float duration);
// Rotations take the shortest way to the end orientation: Euler angles are taken modulo
// 360 degrees, so no full turns are made.
Tween Rotate(Transform& target, const glm::vec3& endEulerDegrees, float duration);
Tween LocalRotate(Transform& target, const glm::vec3& endEulerDegrees, float duration);
Tween RotateQuaternion(Transform& target, const glm::quat& end, float duration);
// Shakes the local rotation around where it was when the shake began, ending there:
// `strength` degrees per axis at most, `vibrato` swings per second, directions varying by
// up to `randomness` degrees; with `fadeOut` the swings die down towards the end.
Tween ShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);

// A value without a target: `onValue` receives it every frame.
Tween Float(Scene& scene, float from, float to, float duration, std::function<void(float)> onValue);
// Calls `callback` after `delay` seconds (on the unscaled clock if ignoreTimeScale).
Tween DelayedCall(Scene& scene, float delay, std::function<void()> callback, bool ignoreTimeScale = false);

// Types `text` in over `duration` seconds (a speed-based tween: characters per second),
// handing the shown part to `setText` whenever it grows. Tags appear whole. When the
// current text already begins the new one, typing carries on from there.
Tween Text(Scene& scene, std::string_view currentText, std::string text, float duration,
           std::function<void(std::string_view)> setText);

// Generic tweens from a getter and a setter, for float, glm::vec2/3/4, Color and glm::quat
// (quaternions take the shortest way). Tie one to its owner with SetTarget.
template <class T>
Tween To(Scene& scene, std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration);

// Kills every tween tied to the object; returns how many.
int Kill(Scene& scene, const Object& target, bool complete = false);
int Kill(Transform& target, bool complete = false);

// --- implementation of To -----------------------------------------------------------

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Mix(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
glm::quat Mix(const glm::quat& a, const glm::quat& b, float t);
inline float Span(float a, float b) { return a < b ? b - a : a - b; }
inline float Span(const glm::vec2& a, const glm::vec2& b) { return glm::length(b - a); }
inline float Span(const glm::vec3& a, const glm::vec3& b) { return glm::length(b - a); }
inline float Span(const glm::vec4& a, const glm::vec4& b) { return glm::length(b - a); }
inline float Span(const Color& a, const Color& b) { return glm::length(b.ToVec4() - a.ToVec4()); }
float Span(const glm::quat& a, const glm::quat& b);  // degrees

template <class T>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}
  void Capture() override {
    if (getter_) start_ = getter_();
  }
  void Apply(float t) override {
    if (setter_) setter_(Mix(start_, end_, t));
  }
  float Distance() const override { return Span(start_, end_); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_;
  T end_;
};
}  // namespace detail

template <class T>
Tween To(Scene& scene, std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
  return SystemOf(scene).Create<detail::ValuePlugin<T>>(duration, std::move(getter), std::move(setter), end);
}

}  // namespace tween
}  // namespace shelter
