/*
 * Keeps the value in range, places the fill and handle anchors from it and turns pointer positions
 * into values. Pointer input goes through SetNormalizedValue to SetValue, which updates the parts
 * before it notifies listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace shelter {

float Slider::Constrain(float v) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // std::clamp would let NaN through, so it becomes the lower bound first.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Awake() {
  Selectable::Awake();
  ShowValue();
}

void Slider::SetValue(float v) {
  const float next = Constrain(v);
  if (next == value) return;
  value = next;
  ShowValue();
  onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
  value = Constrain(v);
  ShowValue();
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.f;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin.x = t;
    handle->anchorMax.x = t;
  }
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. Reversed bounds work: from 10 down to 0, a value of 8 gives
  // -2 / -10 = 0.2.
  if (maxValue == minValue) return 0.f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::FollowPointer(glm::vec2 screen) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->ScreenRect();
  if (r.width() <= 0.f) return;
  SetNormalizedValue(std::clamp((screen.x - r.min.x) / r.width(), 0.f, 1.f));
}

}  // namespace shelter
