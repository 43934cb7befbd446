/*
 * Shows an inventory change on a label borrowed from Indicators. Construct must run before Start,
 * which subscribes to the inventory; OnInventoryChange then places a label, writes its text and
 * starts its tweens. When the rise completes, Release hides the label and returns it to the free
 * list.
 */
#include "game/hud/GatheringIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/Hero.h"
#include "game/persistence/Profile.h"
#include "game/utilities/CanvasUtilities.h"

#include <algorithm>

namespace shelter::game {

void GatheringIndicator::Inject(Injector& in) { Construct(in.TryResolve<Profile>(), in.TryResolve<Hero>()); }

void GatheringIndicator::Construct(Profile* profile, Hero* hero) {
  playerInventory = profile ? &profile->Inventory() : nullptr;
  playerHero = hero;
}

void GatheringIndicator::Start() {
  if (!playerInventory) {
    Log::Errorf("GatheringIndicator \"{}\" has no Profile; it shows nothing", gameObject().path());
    return;
  }
  playerInventory->OnAmountChange.Add(this, &GatheringIndicator::OnInventoryChange);
  subscribed = true;
}

void GatheringIndicator::OnDestroy() {
  // The flag is set only after a non-null inventory was subscribed to, so it also guards this
  // pointer.
  if (subscribed) playerInventory->OnAmountChange.Remove(this, &GatheringIndicator::OnInventoryChange);
}

void GatheringIndicator::OnInventoryChange(int type, int amount) {
  if (Indicators.empty()) return;
  // Labels leave at the front and return at the back, so the one idle longest is used next.
  Label* indicator = Indicators.front();
  Indicators.erase(Indicators.begin());
  usedIndicators.push_back(indicator);
  if (!indicator) return;

  Place(*indicator);
  // A negative amount brings its own minus sign; only gains need a prefix.
  indicator->SetFormat(format, amount > 0 ? "+" : "", amount, type);

  const float rise = AnimationDuration;
  // With a duration of 1 s the label fades in until 0.1 s, rises until 1 s and fades out from 0.9
  // s.
  const float fade = 0.1f * AnimationDuration;
  tween::Fade(*indicator, 1.f, fade);
  if (auto* rect = indicator->GetComponent<RectTransform>()) {
    // The end point is relative to the position Place has just set, so placing must come first.
    tween::AnchorPos(*rect, rect->anchoredPosition + glm::vec2(0.f, AnimationPixelOffset), rise)
        .OnComplete([this, indicator] { Release(indicator); });
  } else {
    Log::Errorf("GatheringIndicator \"{}\": indicator \"{}\" is no UI element", gameObject().path(),
                indicator->gameObject().path());
  }
  tween::Fade(*indicator, 0.f, fade).SetDelay(0.9f * AnimationDuration);
  indicator->gameObject().SetActive(true);
}

void GatheringIndicator::Place(Label& indicator) {
  auto* rect = indicator.GetComponent<RectTransform>();
  if (!rect || !indicatorsPanel) return;
  // Without a hero the label starts from the world origin plus the offset.
  const glm::vec3 start = (playerHero ? playerHero->transform().position() : glm::vec3(0.f)) + targetWorldOFfset;
  rect->anchoredPosition = offset + CanvasUtilities::WorldToPointInOverlayRectangle(start, *indicatorsPanel);
}

void GatheringIndicator::Release(Label* indicator) {
  indicator->gameObject().SetActive(false);
  const auto it = std::find(usedIndicators.begin(), usedIndicators.end(), indicator);
  if (it != usedIndicators.end()) usedIndicators.erase(it);
  Indicators.push_back(indicator);
}

}  // namespace shelter::game
