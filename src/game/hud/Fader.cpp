/*
 * Drives one image's alpha, either through a timed tween that replaces those running or by direct
 * assignment; without an image both calls do nothing.
 */
#include "game/hud/Fader.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace shelter::game {

void Fader::SetVisibility(bool visibility, float duration) {
  if (!faderImage) return;
  tween::Kill(scene(), *faderImage);
  tween::Fade(*faderImage, visibility ? 1.f : 0.f, duration);
}

void Fader::UpdateStayInternal(bool stay) {
  if (!faderImage) return;
  faderImage->color = Color(0.f, 0.f, 0.f, stay ? 1.f : 0.f);
}

}  // namespace shelter::game
