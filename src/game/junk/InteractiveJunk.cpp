/*
 * Drives the hero's work on one junk from touch to stop. OnTouch picks an interaction, or only
 * marks the junk as waiting while the hero moves; once one runs, Update forwards each frame to it
 * until the player steers away or the junk's damage event reports no health left. Both endings go
 * through BreakCurrentInteraction, and SetCurrentInteraction keeps the running pointer, the
 * working flag and the frame idling in step.
 */
#include "game/junk/InteractiveJunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/Location.h"
#include "game/junk/HeroJunkInteraction.h"
#include "game/junk/Junk.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace shelter::game {

void InteractiveJunk::Inject(Injector& in) { in.Optional(location); }

void InteractiveJunk::Awake() {
  // Its frame step only drives a running interaction: idle until one starts.
  SetFrameIdle(!working);
  // Qualified because inside this class plain Junk names the accessor, not the type.
  junk = GetComponent<game::Junk>();
  if (!junk) {
    Log::Errorf("InteractiveJunk \"{}\" has no Junk on its object; the hero never works on it", gameObject().path());
    return;
  }
  junk->DamageRecived.Add(this, &InteractiveJunk::OnJunkDamaged);
  // ChooseInteraction and GetPossibleTools dereference the entries unchecked, so empty ones must
  // go first.
  if (std::erase(heroInteractions, nullptr) > 0)
    Log::Errorf("InteractiveJunk \"{}\" lists an empty interaction; it is left out", gameObject().path());
}

void InteractiveJunk::OnDestroy() {
  if (junk) junk->DamageRecived.Remove(this, &InteractiveJunk::OnJunkDamaged);
}

void InteractiveJunk::OnEnable() {
  // Health can change without a damage event, as when a save record is applied, so the cached flag
  // is read again here.
  RefreshHealth();
  positionFixed = gameObject().isStatic;
  if (positionFixed) registeredPosition = transform().position();
  if (!location) {
    Log::Errorf("InteractiveJunk \"{}\" has no Location to register with", gameObject().path());
    return;
  }
  location->AddTouchInteractiveObject(this);
  registered = true;
}

void InteractiveJunk::OnDisable() {
  // Without a Location nothing was registered, and location would be null below.
  if (!registered) return;
  location->RemoveTouchInteractiveObject(this);
  registered = false;
}

glm::vec3 InteractiveJunk::Position() const { return positionFixed ? registeredPosition : transform().position(); }

TouchArea InteractiveJunk::GetTouchArea() const {
  return {positionFixed ? nullptr : &transform(), registeredPosition, interactDistance};
}

void InteractiveJunk::RefreshHealth() { hasHealth = junk && junk->HP() > 0.f; }

float InteractiveJunk::Distance(Hero& target) { return glm::distance(target.transform().position(), Position()); }

// With the default reach of 2, a hero at exactly 2 is out of reach and one at 1.99 is within it.
bool InteractiveJunk::IsAvailable(Hero& target) { return hasHealth && Distance(target) < interactDistance; }

HeroJunkInteraction* InteractiveJunk::ChooseInteraction(Hero& target) const {
  HeroJunkInteraction* best = nullptr;
  // Starting from the lowest float lets a tool with zero damage per second still be chosen when
  // the hero owns nothing better.
  float bestDps = std::numeric_limits<float>::lowest();
  for (HeroJunkInteraction* interaction : heroInteractions) {
    const HeroToolTypeId tool = interaction->RequiredTool();
    const float dps = target.GetToolInfo(tool).DPS;
    // The strict comparison keeps the earlier entry on a tie: with owned tools at 5, 8 and 8, the
    // second wins.
    if (!target.ContainsTool(tool) || !(dps > bestDps)) continue;
    best = interaction;
    bestDps = dps;
  }
  return best;
}

void InteractiveJunk::OnTouch(Hero& target) {
  if (currentInteraction || !junk) return;
  hero = &target;
  HeroJunkInteraction* chosen = ChooseInteraction(target);
  if (!chosen) return;
  // Nothing starts here while the hero moves; it takes another OnTouch, with the hero standing
  // still, to begin the work.
  if (target.HasAnyMoveIntention()) {
    SetWaitHeroStop(true);
    return;
  }
  // Set before the start call, so that a damage event raised during it already finds the
  // interaction to break.
  SetCurrentInteraction(chosen);
  chosen->StarInteraction(target, *junk);
  InteractionStarted.Invoke();
  SetWaitHeroStop(false);
}

void InteractiveJunk::OnUnTouch() { SetWaitHeroStop(false); }

void InteractiveJunk::SetWaitHeroStop(bool value) {
  if (waitHeroStop == value) return;
  waitHeroStop = value;
  WaitHeroStopChanged.Invoke();
}

void InteractiveJunk::GetPossibleTools(std::vector<HeroToolTypeId>& result) const {
  for (const HeroJunkInteraction* interaction : heroInteractions) {
    const HeroToolTypeId tool = interaction->RequiredTool();
    if (std::find(result.begin(), result.end(), tool) == result.end()) result.push_back(tool);
  }
}

void InteractiveJunk::SetCurrentInteraction(HeroJunkInteraction* interaction) {
  currentInteraction = interaction;
  working = interaction != nullptr;
  SetFrameIdle(!working);
}

void InteractiveJunk::Update() {
  if (!working) return;
  // Free roaming is suspended while an interaction runs, so only this check hands control
  // back when the player steers again.
  if (hero && hero->HasAnyMoveIntention()) {
    BreakCurrentInteraction();
    return;
  }
  // If this call takes the last health, OnJunkDamaged clears currentInteraction before it returns,
  // so don't use the pointer after it.
  currentInteraction->UpdateInteraction();
}

void InteractiveJunk::OnJunkDamaged() {
  RefreshHealth();
  // The junk raises this before switching itself off, so the hero puts the tool away in
  // the frame of the last hit.
  if (currentInteraction && !hasHealth) BreakCurrentInteraction();
}

void InteractiveJunk::BreakCurrentInteraction() {
  HeroJunkInteraction* running = currentInteraction;
  if (!running) return;
  running->BreakInteraction();
  InteractionStoped.Invoke();
  // Cleared last, so InteractionStoped listeners can still read CurrentInteraction.
  SetCurrentInteraction(nullptr);
}

}  // namespace shelter::game
