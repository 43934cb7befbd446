/*
 * Maps linear progress to eased progress and gives each ease a printable name. Evaluate pins both
 * ends first, then picks a closed formula by enum value. Many of the shapes are built from others:
 * the in forms of bounce and elastic mirror the out form as 1 - f(1 - t), back does the reverse,
 * and InOut joins two half-size copies of an in-ease. Everything here is stateless, so calls can
 * come in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace shelter {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas with the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. For t = 0.5 the second one applies: t becomes about -0.0455, and 7.5625 *
// t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // At t = 1 the formula below gives about 1.0005, so the end is returned exactly.
  if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
  constexpr float c = 2.f * kPi / 3.f;
  return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c) + 1.f;
}

// The power alone would start at 2^-10, about 0.001, so zero is handled apart.
float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f); }
float OutExpo(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }

// Builds in-out from an in-ease.
template <class F>
float InOut(float t, F in) {
  // The second half is the first one turned around: squaring gives 0.125 at t = 0.25 and 0.875 at
  // t = 0.75.
  return t < 0.5f ? in(t * 2.f) * 0.5f : 1.f - in((1.f - t) * 2.f) * 0.5f;
}
}  // namespace

float Evaluate(Ease ease, float t, float s) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  // Falls below zero early on: with s = 1.70158, x = 0.5 gives about -0.088. The overshoot has no
  // effect on eases outside the back family.
  const auto inBack = [s](float x) { return x * x * ((s + 1.f) * x - s); };
  const auto inBounce = [](float x) { return 1.f - OutBounce(1.f - x); };
  const auto inElastic = [](float x) { return 1.f - OutElastic(1.f - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart: return InOut(t, [](float x) { return x * x * x * x; });
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1.f - inBack(1.f - t);
    case Ease::InOutBack: return InOut(t, inBack);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(t, inElastic);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, inBounce);
    // The jump to 1 comes from the t >= 1 check at the top.
    case Ease::Flash: return 0.f;
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  // Indexed by enum value, so the order must match Ease. An out-of-range value, negative ones
  // included, ends up as "Unknown".
  static constexpr std::array<std::string_view, kAllEases.size()> names = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart", "InOutQuart", "InExpo",
      "OutExpo",   "InOutExpo", "InBack",     "OutBack",      "InOutBack", "InElastic", "OutElastic",
      "InOutElastic", "InBounce", "OutBounce", "InOutBounce", "Flash"};
  const auto i = static_cast<std::size_t>(ease);
  return i < names.size() ? names[i] : "Unknown";
}

}  // namespace shelter
