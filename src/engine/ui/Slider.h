#pragma once
// A value between minValue and maxValue. The pointer sets it by its horizontal place in
// the slider's rectangle when pressed and while dragging; onValueChanged is raised only
// when the value really changes. Optional parts show the value, however it was set: the
// fill rectangle reaches from the left to it (its right anchor), the handle stands at it
// (both its horizontal anchors).
#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace shelter {

class RectTransform;

class Slider : public Selectable {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  float value = 0.f;
  bool wholeNumbers = false;
  WeakRef<RectTransform> fillRect;
  WeakRef<RectTransform> handleRect;
  Multicast<float> onValueChanged;

  void Awake() override;

  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  // Clamped into the range (either order of the bounds), rounded when wholeNumbers.
  float Constrain(float v) const;

 protected:
  void OnPointerDown(glm::vec2 screen) override { FollowPointer(screen); }
  void OnDrag(glm::vec2 screen) override { FollowPointer(screen); }

 private:
  void FollowPointer(glm::vec2 screen);
  void ShowValue();
};

}  // namespace shelter
