#include "game/hud/ResourceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/Profile.h"

#include <string>

namespace shelter::game {

void ResourceLabel::Inject(Injector& in) { in.Optional(profile); }

void ResourceLabel::Start() {
  if (!profile) {
    Log::Errorf("ResourceLabel \"{}\" has no Profile; it shows nothing", gameObject().path());
    return;
  }
  profile->Inventory().OnAmountChange.Add(this, &ResourceLabel::OnItemCountChanged);
  subscribed = true;
  // The current count doubles as the amount, so a label with something to show pulses once.
  OnItemCountChanged(ItemType, profile->Inventory().GetItemCount(ItemType));
}

void ResourceLabel::OnDestroy() {
  if (subscribed) profile->Inventory().OnAmountChange.Remove(this, &ResourceLabel::OnItemCountChanged);
}

void ResourceLabel::OnItemCountChanged(int type, int amount) {
  if (type != ItemType) return;
  if (label) label->SetText(std::to_string(profile->Inventory().GetItemCount(ItemType)));
  // A wider number must push its neighbours aside in this very frame, not the next.
  if (auto* own = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
  if (amount >= 1) Pulse(kGainScale);
  else if (amount < 0) Pulse(kPaymentScale);
}

void ResourceLabel::Pulse(float scale) {
  if (!iconRect) return;
  Transform& icon = iconRect->transform();
  tween::Kill(icon);
  icon.SetLocalScale(glm::vec3(1.f));
  tween::Scale(icon, scale, kPulseHalfDuration).SetLoops(2, LoopType::Yoyo);
}

}  // namespace shelter::game
