#pragma once
// Easing functions: progress 0 ... 1 in, eased progress out. Every ease maps 0 to 0 and
// 1 to 1; the back and elastic ones overshoot on the way.
#include <array>
#include <string_view>

namespace shelter {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash,  // a step: holds the start until the end (for on/off values)
};

// The ease a tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

inline constexpr std::array kAllEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,      Ease::InOutExpo, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash};

float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
std::string_view EaseName(Ease ease);

}  // namespace shelter
