/*
 * Plain value arithmetic on four floats: each operator and blend works per component, alpha
 * included, and returns a new colour without limiting the result.
 */
#pragma once
// Linear RGBA colour with components in [0, 1] (values above 1 are allowed for emission).
#include <glm/vec4.hpp>

#include <algorithm>

namespace shelter {

struct Color {
  // A default-constructed colour is opaque white, which leaves another colour unchanged when
  // multiplied with it.
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  glm::vec4 ToVec4() const { return {r, g, b, a}; }

  static Color Lerp(const Color& x, const Color& y, float t) {
    // Limits the factor, not the colours: t = 1.5 acts as 1, while LerpUnclamped from 0.2 to 0.6
    // would run on to 0.8.
    t = std::clamp(t, 0.f, 1.f);
    return LerpUnclamped(x, y, t);
  }
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // Compares floats exactly, so a blended result may differ from its endpoint by rounding.
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

}  // namespace shelter
