#pragma once
// A two-layer progress bar. On growth the target layer jumps ahead and the real layer
// fills up to it; on a fall the real layer drops and the target layer drains down to it,
// so every change stays visible for a moment. Values come in through OnProgressChange.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace shelter {
class Graphic;
class Image;
}  // namespace shelter

namespace shelter::game {

class AnimatedProgressbar final : public Component {
 public:
  // A full bar fills (or drains) in half a second.
  static constexpr float kFillSpeed = 2.f;

  // Editor-set.
  Image* RealProgress = nullptr;
  Image* TargetProgress = nullptr;
  Graphic* TargerProgressGraphic = nullptr;
  Graphic* RealProgressGraphic = nullptr;
  bool ChangeColors = false;
  Color ProgressColor{0.f, 1.f, 0.f, 1.f};
  Color RegressColor{1.f, 0.f, 0.f, 1.f};
  float MinFillAmount = 0.05f;
  // Kept for the designers; the bar's pace is fixed by kFillSpeed.
  float AnimationDuration = 0.5f;
  float AnimationDelay = 0.1f;

  void Awake() override;
  void Update() override;

  void OnProgressChange(float progress) { OnProgressChange(progress, true); }
  void OnProgressChange(float progress, bool animate);
  void SetRealProgressColor(const Color& color);
  float GetRemapedProgress(float progress) const;

  float RealFill() const { return realFill; }
  float TargetFill() const { return targetFill; }

 private:
  void Colour(const Color& color);

  float realFill = 0.f;
  float targetFill = 0.f;
};

}  // namespace shelter::game
