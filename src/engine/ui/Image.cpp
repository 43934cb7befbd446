/*
 * Keeps fill amounts in range, resolves a sprite to its index and fits a rectangle to a sprite's
 * shape. The last failed lookup is remembered, so repeated resolving does not repeat the warning.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace shelter {

namespace {
// NaN needs its own test because clamp's comparisons are false for it and would let it through.
float ClampFill(float amount) { return std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount = ClampFill(amount); }

float Image::GetFillAmount() const { return ClampFill(fillAmount); }

int Image::ResolveSprite() const {
  const SpriteSheet* sheet = sprites();
  if (spriteIndex >= 0) {
    // Without a sheet the index cannot be checked and is returned as given.
    if (!sheet || sheet->IsValid(spriteIndex)) return spriteIndex;
    if (reportedIndex_ != spriteIndex) {
      reportedIndex_ = spriteIndex;
      Log::Warningf("Image '{}': unknown sprite index {} (the sheet has {})", gameObject().path(), spriteIndex,
                    sheet->count());
    }
    return -1;
  }
  if (sprite.empty()) return -1;
  // No warning yet: a name cannot be judged before the sheet is known.
  if (!sheet || !sheet->known()) return -1;
  const int found = sheet->Find(sprite);
  if (found < 0 && reportedName_ != sprite) {
    reportedName_ = sprite;
    Log::Warningf("Image '{}': unknown sprite '{}'", gameObject().path(), sprite);
  }
  return found;
}

Rect Image::PreserveAspectRect(const Rect& area, float spriteAspect) {
  const glm::vec2 size = area.size();
  if (!(spriteAspect > 0.f) || size.x <= 0.f || size.y <= 0.f) return area;
  glm::vec2 fitted = size;
  // An area of 200 by 100 with aspect 1 is too wide, so the width shrinks to 100.
  if (size.x / size.y > spriteAspect)
    fitted.x = size.y * spriteAspect;
  else
    fitted.y = size.x / spriteAspect;
  return Rect::FromMinSize(area.center() - fitted * 0.5f, fitted);
}

}  // namespace shelter
