#pragma once
// A coloured rectangle, optionally showing a sprite and optionally filled only in part
// (progress bars, radial timers). The front end reads the fields and draws it.
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>

namespace shelter {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // A sprite by name, or by index when spriteIndex is not negative (the index wins).
  std::string sprite;
  int spriteIndex = -1;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.f;
  bool preserveAspect = false;

  void Awake() override { SetFillAmount(fillAmount); }

  // Clamps into [0, 1]; not-a-number counts as empty.
  void SetFillAmount(float amount);
  // The fill as drawn, clamped even when the field was written directly.
  float GetFillAmount() const;

  // The sprite's index in the scene's sprite sheet, or -1 for none. An unknown name or
  // index is logged once per value and draws as a plain rectangle.
  int ResolveSprite() const;

  // The largest rectangle of the sprite's aspect (width / height) centred in `area`.
  static Rect PreserveAspectRect(const Rect& area, float spriteAspect);

 private:
  mutable std::string reportedName_;
  mutable int reportedIndex_ = -1;
};

}  // namespace shelter
