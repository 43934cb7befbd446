/*
 * Builds the ready-made tweens: each factory picks a plugin that knows how to read a start value
 * and write an eased one, and has the scene's tween system create it in a pool slot. Transform
 * plugins hold a plain reference, so their tweens are tied to the game object and end with it.
 * Value, text and delayed-call tweens get no target here; a caller whose callback depends on an
 * object has to set one. Progress is passed on unclamped by most plugins, so overshooting eases go
 * past the end value.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TextReveal.h"

#include <algorithm>
#include <cmath>

namespace shelter::tween {
namespace detail {
glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

// Angle in degrees between two rotations. The absolute value is there because q and -q are the
// same rotation, and the cap at 1 keeps rounding from pushing acos out of its range. For rotations
// 90 degrees apart the dot product is about 0.707, whose acos is 45 degrees, doubled to 90.
float Span(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.f * std::acos(d));
}
}  // namespace detail

namespace {
enum class Space { World, Local };

glm::vec3 PositionOf(const Transform& t, Space space) { return space == Space::World ? t.position() : t.localPosition(); }
void SetPositionOf(Transform& t, Space space, const glm::vec3& p) {
  if (space == Space::World) {
    t.SetPosition(p);
  } else {
    t.SetLocalPosition(p);
  }
}

// The start is read when the tween first runs, not when it is created, so a delayed move sets out
// from wherever the transform is by then.
class MovePlugin final : public TweenPlugin {
 public:
  MovePlugin(Transform& t, Space space, const glm::vec3& end) : TweenPlugin(&t), t_(t), space_(space), end_(end) {}
  void Capture() override { start_ = PositionOf(t_, space_); }
  void Apply(float k) override { SetPositionOf(t_, space_, start_ + (end_ - start_) * k); }
  float Distance() const override { return glm::length(end_ - start_); }

 private:
  Transform& t_;
  Space space_;
  glm::vec3 end_;
  glm::vec3 start_{0.f};
};

// Tweens one coordinate and leaves the other two to whoever else moves them.
class AxisMovePlugin final : public TweenPlugin {
 public:
  AxisMovePlugin(Transform& t, Space space, int axis, float end)
      : TweenPlugin(&t), t_(t), space_(space), axis_(axis), end_(end) {}
  void Capture() override { start_ = PositionOf(t_, space_)[axis_]; }
  void Apply(float k) override {
    // Read again on every step, so that an X and a Y tween can run on the same transform without
    // undoing each other.
    glm::vec3 p = PositionOf(t_, space_);
    p[axis_] = start_ + (end_ - start_) * k;
    SetPositionOf(t_, space_, p);
  }
  float Distance() const override { return std::abs(end_ - start_); }

 private:
  Transform& t_;
  Space space_;
  int axis_;
  float end_;
  float start_ = 0.f;
};

class ScalePlugin final : public TweenPlugin {
 public:
  ScalePlugin(Transform& t, const glm::vec3& end) : TweenPlugin(&t), t_(t), end_(end) {}
  void Capture() override { start_ = t_.localScale(); }
  void Apply(float k) override { t_.SetLocalScale(start_ + (end_ - start_) * k); }
  float Distance() const override { return glm::length(end_ - start_); }

 private:
  Transform& t_;
  glm::vec3 end_;
  glm::vec3 start_{1.f};
};

// Slerp takes the shorter way round: an end 270 degrees away is reached by turning 90 degrees the
// other way, and a full turn does not move at all.
class RotatePlugin final : public TweenPlugin {
 public:
  RotatePlugin(Transform& t, Space space, const glm::quat& end)
      : TweenPlugin(&t), t_(t), space_(space), end_(glm::normalize(end)) {}
  void Capture() override { start_ = space_ == Space::World ? t_.rotation() : t_.localRotation(); }
  void Apply(float k) override {
    const glm::quat q = glm::slerp(start_, end_, k);
    if (space_ == Space::World) {
      t_.SetRotation(q);
    } else {
      t_.SetLocalRotation(q);
    }
  }
  // In degrees, so a speed-based rotation is given in degrees per second.
  float Distance() const override { return detail::Span(start_, end_); }

 private:
  Transform& t_;
  Space space_;
  glm::quat end_;
  glm::quat start_{1.f, 0.f, 0.f, 0.f};
};

// Deterministic noise in [-1, 1] for (seed, point, channel), so a shake needs no storage
// for its path.
float Noise(std::uint32_t seed, int point, int channel) {
  std::uint32_t x = seed ^ (static_cast<std::uint32_t>(point) * 0x9E3779B9u) ^ (static_cast<std::uint32_t>(channel) * 0x85EBCA6Bu);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // The top 24 bits fit a float exactly; 0 maps to -1 and 16777215 to 1.
  return static_cast<float>(x >> 8) * (2.f / 16777215.f) - 1.f;
}

// Swings the local rotation around its captured start and comes back to it. It reports no
// distance, so its length has to be given as a duration rather than a speed.
class ShakeRotationPlugin final : public TweenPlugin {
 public:
  ShakeRotationPlugin(Transform& t, const glm::vec3& strength, int swings, float randomness, bool fadeOut,
                      std::uint32_t seed)
      : TweenPlugin(&t), t_(t), strength_(glm::abs(strength)), swings_(swings), randomness_(std::clamp(randomness, 0.f, 180.f)),
        fadeOut_(fadeOut), seed_(seed) {}
  void Capture() override { start_ = t_.localRotation(); }
  // The offset is applied to the captured start and not to the current rotation, so the swings do
  // not add up over the frames.
  void Apply(float k) override { t_.SetLocalRotation(start_ * EulerToQuat(OffsetAt(k))); }

 private:
  // The path runs through swing points that alternate in direction, each turned away from
  // the opposite of the previous one by up to `randomness` degrees; it starts and ends at 0.
  glm::vec3 Point(int i) const {
    // Both ends of the path are zero, so the shake leaves and rejoins the start rotation without a
    // jump.
    if (i <= 0 || i >= swings_) return glm::vec3(0.f);
    const float jitter = randomness_ / 180.f;
    // The base direction uses point 0, which is never a swing point of its own, so all swings
    // share it and differ only by the jitter added below.
    glm::vec3 dir(Noise(seed_, 0, 0), Noise(seed_, 0, 1), Noise(seed_, 0, 2));
    dir += glm::vec3(Noise(seed_, i, 0), Noise(seed_, i, 1), Noise(seed_, i, 2)) * jitter;
    // Only axes with strength swing; the direction is spread over them by their strength.
    dir *= strength_;
    // If the noise nearly cancels out, the strength itself serves as the direction. If that is
    // zero too, there is no swing, and normalizing a zero vector is avoided.
    if (glm::dot(dir, dir) < 1e-8f) dir = strength_;
    if (glm::dot(dir, dir) < 1e-8f) return glm::vec3(0.f);
    const float side = (i % 2 == 0) ? -1.f : 1.f;
    // With 10 swings, point 5 has half the strength and point 9 a tenth.
    const float fade = fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(swings_) : 1.f;
    return glm::clamp(glm::normalize(dir) * (side * glm::length(strength_) * fade), -strength_, strength_);
  }
  glm::vec3 OffsetAt(float k) {
    // Overshooting eases are held at the start rotation outside the range.
    if (k <= 0.f || k >= 1.f) return glm::vec3(0.f);
    // With 10 swings, k = 0.25 gives 2.5: halfway from point 2 to point 3.
    const float at = k * static_cast<float>(swings_);
    const int i = static_cast<int>(at);
    const float f = at - static_cast<float>(i);
    // The swing points depend on nothing but the seed: the current pair is kept until the
    // shake passes into the next swing.
    if (i != segment_) {
      segment_ = i;
      from_ = Point(i);
      to_ = Point(i + 1);
    }
    return from_ + (to_ - from_) * f;
  }

  Transform& t_;
  glm::vec3 strength_;
  int swings_;
  float randomness_;
  bool fadeOut_;
  std::uint32_t seed_;
  glm::quat start_{1.f, 0.f, 0.f, 0.f};
  // No real segment is -1, so the first step always computes its points.
  int segment_ = -1;
  glm::vec3 from_{0.f};
  glm::vec3 to_{0.f};
};

// Both ends are given at creation, so there is nothing to capture, and an empty callback is
// skipped.
class FloatPlugin final : public TweenPlugin {
 public:
  FloatPlugin(float from, float to, std::function<void(float)> onValue)
      : from_(from), to_(to), onValue_(std::move(onValue)) {}
  void Capture() override {}
  void Apply(float k) override {
    if (onValue_) onValue_(from_ + (to_ - from_) * k);
  }
  float Distance() const override { return std::abs(to_ - from_); }

 private:
  float from_;
  float to_;
  std::function<void(float)> onValue_;
};

// Changes nothing; it lets a tween serve as a plain timer.
class IdlePlugin final : public TweenPlugin {
 public:
  void Capture() override {}
  void Apply(float) override {}
};

// Reveals a text by its visible characters and calls the setter only when their number changes.
// Its distance is the count still to be typed, so a speed-based text runs in characters per
// second.
class TextPlugin final : public TweenPlugin {
 public:
  TextPlugin(std::string_view current, std::string text, std::function<void(std::string_view)> setText)
      : text_(std::move(text)), setText_(std::move(setText)), total_(CountVisibleCharacters(text_)) {
    // Carrying on only makes sense when what is shown is the start of the new text.
    if (!current.empty() && std::string_view(text_).starts_with(current)) from_ = CountVisibleCharacters(current);
    shown_.reserve(text_.size());
  }
  void Capture() override {}
  void Apply(float k) override {
    // Clamped because an overshooting ease would ask for more characters than there are. Typing on
    // from 5 of 20 characters, k = 0.5 gives 12.5, so 12 are shown.
    const float exact = static_cast<float>(from_) + static_cast<float>(total_ - from_) * std::clamp(k, 0.f, 1.f);
    // The end uses the exact total, so float rounding cannot drop the last character.
    const int count = k >= 1.f ? total_ : static_cast<int>(exact);
    if (count == last_) return;
    last_ = count;
    RevealVisibleCharacters(text_, count, shown_);
    if (setText_) setText_(shown_);
  }
  float Distance() const override { return static_cast<float>(total_ - from_); }

 private:
  std::string text_;
  std::string shown_;
  std::function<void(std::string_view)> setText_;
  // Must stay declared after text_, because the constructor counts the characters in the already
  // moved-in text_.
  int total_;
  int from_ = 0;
  // Starts at -1 so that the first step writes the text even when it shows 0 characters.
  int last_ = -1;
};

Scene& SceneOf(Transform& t) { return t.gameObject().scene(); }

template <class P, class... A>
Tween OnTransform(Transform& t, float duration, A&&... args) {
  Tween tween = SystemOf(SceneOf(t)).Create<P>(duration, t, std::forward<A>(args)...);
  // Ties the tween to the game object, so it is killed before its plugin touches a destroyed
  // transform, and Kill can find it by the object's id.
  tween.SetTarget(t.gameObject());
  return tween;
}
}  // namespace

TweenSystem& SystemOf(Scene& scene) { return scene.System<TweenSystem>(); }

Tween Move(Transform& t, const glm::vec3& end, float duration) { return OnTransform<MovePlugin>(t, duration, Space::World, end); }
Tween LocalMove(Transform& t, const glm::vec3& end, float duration) {
  return OnTransform<MovePlugin>(t, duration, Space::Local, end);
}
Tween MoveX(Transform& t, float end, float duration) { return OnTransform<AxisMovePlugin>(t, duration, Space::World, 0, end); }
Tween MoveY(Transform& t, float end, float duration) { return OnTransform<AxisMovePlugin>(t, duration, Space::World, 1, end); }
Tween MoveZ(Transform& t, float end, float duration) { return OnTransform<AxisMovePlugin>(t, duration, Space::World, 2, end); }
Tween LocalMoveX(Transform& t, float end, float duration) {
  return OnTransform<AxisMovePlugin>(t, duration, Space::Local, 0, end);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
  return OnTransform<AxisMovePlugin>(t, duration, Space::Local, 1, end);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
  return OnTransform<AxisMovePlugin>(t, duration, Space::Local, 2, end);
}
Tween Scale(Transform& t, const glm::vec3& end, float duration) { return OnTransform<ScalePlugin>(t, duration, end); }
Tween Scale(Transform& t, float uniformEnd, float duration) {
  return OnTransform<ScalePlugin>(t, duration, glm::vec3(uniformEnd));
}
Tween Rotate(Transform& t, const glm::vec3& endEuler, float duration) {
  return OnTransform<RotatePlugin>(t, duration, Space::World, EulerToQuat(endEuler));
}
Tween LocalRotate(Transform& t, const glm::vec3& endEuler, float duration) {
  return OnTransform<RotatePlugin>(t, duration, Space::Local, EulerToQuat(endEuler));
}
Tween RotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  return OnTransform<RotatePlugin>(t, duration, Space::World, end);
}

Tween ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  // The number of swings is vibrato per second: 10 over 0.5 s gives 5. At least 2 are needed,
  // since the first and last points are zero and a single swing would not move.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(std::max(0, vibrato)) * duration));
  const std::uint32_t seed = SceneOf(t).random().NextU32();
  // Linear keeps the swings evenly spaced in time; the caller can still set another ease on the
  // returned tween.
  return OnTransform<ShakeRotationPlugin>(t, duration, strength, swings, randomness, fadeOut, seed)
      .SetEase(Ease::Linear);
}

Tween Float(Scene& scene, float from, float to, float duration, std::function<void(float)> onValue) {
  return SystemOf(scene).Create<FloatPlugin>(duration, from, to, std::move(onValue));
}

// The delay is the tween's duration, not its SetDelay. Even a delay of 0 therefore calls back in a
// later step of the system, not inside this call.
Tween DelayedCall(Scene& scene, float delay, std::function<void()> callback, bool ignoreTimeScale) {
  return SystemOf(scene)
      .Create<IdlePlugin>(delay)
      .SetEase(Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .OnComplete(std::move(callback));
}

Tween Text(Scene& scene, std::string_view currentText, std::string text, float duration,
           std::function<void(std::string_view)> setText) {
  return SystemOf(scene).Create<TextPlugin>(duration, currentText, std::move(text), std::move(setText));
}

// Ends every live tween tied to this object, whatever it changes. A scene without a tween system
// has nothing to kill and gives 0.
int Kill(Scene& scene, const Object& target, bool complete) {
  TweenSystem* system = scene.FindSystem<TweenSystem>();
  return system ? system->KillTarget(target.InstanceId(), complete) : 0;
}

// Goes through the game object because OnTransform ties tweens to its id, so other tweens tied to
// that object end as well.
int Kill(Transform& target, bool complete) { return Kill(SceneOf(target), target.gameObject(), complete); }

}  // namespace shelter::tween
