/*
 * Keeps two goals, realFill and targetFill, and lets Update move each image towards its own at a
 * fixed speed. OnProgressChange sets the goals and writes one layer at once, leaving the other to
 * catch up when animated. Without an image the goals are still tracked.
 */
#include "game/hud/AnimatedProgressbar.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace shelter::game {
namespace {

float MoveTowards(float current, float target, float step) {
  if (std::fabs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}

}  // namespace

void AnimatedProgressbar::Awake() {
  if (RealProgress) RealProgress->SetFillAmount(MinFillAmount);
  if (TargetProgress) TargetProgress->SetFillAmount(MinFillAmount);
  realFill = targetFill = MinFillAmount;
}

float AnimatedProgressbar::GetRemapedProgress(float progress) const {
  // Squeezes progress into the range above MinFillAmount: with 0.05, progress 0 shows 0.05 and 0.5
  // shows 0.525.
  return std::clamp(MinFillAmount + (1.f - MinFillAmount) * progress, 0.f, 1.f);
}

void AnimatedProgressbar::OnProgressChange(float progress, bool animate) {
  // NaN would pass through clamp unchanged, so it is turned into 0 first.
  const float p = std::isnan(progress) ? 0.f : std::clamp(progress, 0.f, 1.f);
  const float r = GetRemapedProgress(p);
  // The comparison uses the fill on screen, not the goal: at 0.3 on the way to 0.8, a new 0.6
  // still counts as growth.
  const float shownReal = RealProgress ? RealProgress->GetFillAmount() : realFill;
  if (r > shownReal) {
    if (ChangeColors) Colour(ProgressColor);
    targetFill = r;
    if (TargetProgress) TargetProgress->SetFillAmount(r);
    realFill = r;
    if (!animate && RealProgress) RealProgress->SetFillAmount(r);
    return;
  }
  realFill = r;
  if (RealProgress) RealProgress->SetFillAmount(r);
  if (ChangeColors) Colour(RegressColor);
  targetFill = r;
  if (!animate && TargetProgress) TargetProgress->SetFillAmount(r);
}

void AnimatedProgressbar::Update() {
  const float step = kFillSpeed * scene().time().deltaTime();
  if (RealProgress) RealProgress->SetFillAmount(MoveTowards(RealProgress->GetFillAmount(), realFill, step));
  if (TargetProgress) TargetProgress->SetFillAmount(MoveTowards(TargetProgress->GetFillAmount(), targetFill, step));
}

void AnimatedProgressbar::SetRealProgressColor(const Color& color) {
  if (RealProgressGraphic) RealProgressGraphic->color = color;
}

void AnimatedProgressbar::Colour(const Color& color) {
  if (TargerProgressGraphic) TargerProgressGraphic->color = color;
}

}  // namespace shelter::game
