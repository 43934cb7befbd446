#include "game/buildings/SingleBuildingPlace.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuyBuildingUIControl.h"
#include "game/junk/JunkZone.h"
#include "game/persistence/Profile.h"
#include "game/services/HapticFeedbackService.h"

#include <algorithm>

namespace shelter::game {

void SingleBuildingPlace::Inject(Injector& in) { in.Optional(profile); }

void SingleBuildingPlace::Awake() {
  if (!building) Log::Errorf("SingleBuildingPlace \"{}\" has no building; it offers nothing", gameObject().path());
  if (!profile) Log::Errorf("SingleBuildingPlace \"{}\" has no Profile; nothing can be paid", gameObject().path());
  // A required slot left empty would block the place for ever; it is dropped instead.
  const auto missing = std::remove(requireBuildings.begin(), requireBuildings.end(), nullptr);
  if (missing != requireBuildings.end()) {
    Log::Errorf("SingleBuildingPlace \"{}\" has an empty entry in requireBuildings; it is ignored", gameObject().path());
    requireBuildings.erase(missing, requireBuildings.end());
  }
}

void SingleBuildingPlace::OnEnable() {
  if (!profile || listening) return;
  profile->Inventory().OnAmountChange.Add(this, &SingleBuildingPlace::OnAmountChange);
  listening = true;
}

void SingleBuildingPlace::OnDisable() {
  if (!listening) return;
  profile->Inventory().OnAmountChange.Remove(this, &SingleBuildingPlace::OnAmountChange);
  listening = false;
}

void SingleBuildingPlace::OnDestroy() {
  OnDisable();
  // The control calls back into this place: it goes with it.
  if (BuyBuildingUIControl* live = uiControl.Get()) {
    live->BuyPressed.Remove(this, &SingleBuildingPlace::Purchase);
    DisposeUIWorldControl();
  }
}

void SingleBuildingPlace::Start() {
  if (!building) return;
  // A DefaultStay building not built yet raises Built here, while the clock is still
  // below the second in which effects stay silent, and is saved as built from now on.
  if (DefaultStay || building->IsBuilt()) {
    building->Build();
  } else {
    building->Disassemble();
  }
  RefreshControl();
}

IUIWorldControl* SingleBuildingPlace::GetUIWorldControl() {
  if (!uiControl) {
    if (!uiControlPrefab) {
      Log::Errorf("SingleBuildingPlace \"{}\" has no uiControlPrefab", gameObject().path());
      return nullptr;
    }
    GameObject& copy = scene().Instantiate(*uiControlPrefab);
    auto* control = copy.GetComponent<BuyBuildingUIControl>();
    if (!control) {
      Log::Errorf("SingleBuildingPlace \"{}\": template \"{}\" has no BuyBuildingUIControl at its root",
                  gameObject().path(), uiControlPrefab->name());
      scene().Destroy(copy);
      return nullptr;
    }
    control->BuyPressed.Add(this, &SingleBuildingPlace::Purchase);
    uiControl.Reset(control);
  }
  RefreshControl();
  uiControl->gameObject().SetActive(true);
  return uiControl.Get();
}

void SingleBuildingPlace::DisposeUIWorldControl() {
  BuyBuildingUIControl* live = uiControl.Get();
  uiControl.Reset();
  if (live) scene().Destroy(live->gameObject());
}

bool SingleBuildingPlace::IsAvailable() {
  for (const Building* required : requireBuildings)
    if (!required->IsBuilt()) return false;
  if (junkZone && !junkZone->IsClean()) return false;
  return building && !building->IsBuilt();
}

void SingleBuildingPlace::Purchase() {
  if (!building || building->IsBuilt()) return;
  // Built first: its listeners (the level's progress among them) see the building stand
  // before the price leaves the inventory.
  building->Build();
  if (profile) profile->Inventory().GetItem(kPriceResourceType, static_cast<unsigned>(std::max(building->Price(), 0)));
  audio::AudioSystem::Of(scene()).PlayEffect(purchaseSound, transform().position());
  HapticFeedbackService::DoHaptic(HapticKind::SoftImpact);
}

void SingleBuildingPlace::OnAmountChange(int /*type*/, int /*amount*/) { RefreshControl(); }

bool SingleBuildingPlace::CanBuy() const {
  return profile && building && profile->Inventory().GetItemCount(kPriceResourceType) >= building->Price();
}

void SingleBuildingPlace::RefreshControl() {
  BuyBuildingUIControl* control = uiControl.Get();
  if (!control || !building) return;
  control->SetData(*building, CanBuy());
}

}  // namespace shelter::game
