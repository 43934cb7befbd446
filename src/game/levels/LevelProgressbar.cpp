/*
 * Follows the progress of one level at a time, which `SetLevel` chooses. `Update` then polls that
 * level every frame: it fades the group, moves the marker at once and lets the slider catch up at
 * its own speed. The optional two-layer bar is told only when the value differs from
 * `viewProgress`, the last one handed on.
 */
#include "game/levels/LevelProgressbar.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/AnimatedProgressbar.h"
#include "game/levels/GameLevel.h"

#include <algorithm>

namespace shelter::game {
namespace {

// Clamped at the target, so a step never overshoots: from 0.95 towards 1 with a step of 0.1 gives
// 1.
float MoveTowards(float current, float target, float maxDelta) {
  if (target > current) return std::min(current + maxDelta, target);
  return std::max(current - maxDelta, target);
}

}  // namespace

void LevelProgressbar::Start() {
  if (progressbarGroup) progressbarGroup->alpha = 0.f;
  if (progressSlider) progressSlider->SetValue(0.f);
}

void LevelProgressbar::SetLevel(GameLevel* level) {
  gameLevel = level;
  if (progressSlider) progressSlider->SetValue(0.f);
  if (level) SetMarker(level->Progress());
  if (levelLabel && level) levelLabel->SetFormat(levelLabelFormat, level->LevelIndex);
  // Another level's bar starts where that level stands, without a grow or a drain.
  if (progressView && level) progressView->OnProgressChange(level->Progress(), false);
  // Recorded here so that the next `Update` does not hand the same value on again as an animated
  // change.
  viewProgress = level ? level->Progress() : -1.f;
}

void LevelProgressbar::SetMarker(float progress) {
  if (!fillEffect) return;
  if (RectTransform* rect = fillEffect->rectTransform()) rect->anchorMax.x = progress;
}

void LevelProgressbar::Update() {
  const float dt = scene().time().deltaTime();
  const bool shown = gameLevel && !gameLevel->IsComplete();
  // Alpha moves by one per second. This stands before the null check so that the bar also fades
  // out when no level is set.
  if (progressbarGroup) progressbarGroup->alpha = MoveTowards(progressbarGroup->alpha, shown ? 1.f : 0.f, dt);
  if (!gameLevel) return;
  const float progress = gameLevel->Progress();
  SetMarker(progress);
  if (progressView && progress != viewProgress) progressView->OnProgressChange(progress);
  viewProgress = progress;
  if (progressSlider)
    progressSlider->SetValue(MoveTowards(progressSlider->value, progress, fillSpeed * dt));
}

}  // namespace shelter::game
