/*
 * Each frame while active, moves the hero by the player's intention, then touches the object the
 * Location prefers. Init must run first, since Update does nothing without a hero and location.
 * OnStart and OnEnd only flip the active flag, so the touched object stays remembered through a
 * pause.
 */
#include "game/hero/HeroFreeBehaviour.h"

#include "game/hero/Hero.h"
#include "game/hero/ITouchInteractiveObject.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"

namespace shelter::game {

void HeroFreeBehaviour::Init(Hero& target) {
  hero = &target;
  location = &target.CurrentLocation();
}

void HeroFreeBehaviour::OnStart(Hero* /*target*/) { isActive = true; }

void HeroFreeBehaviour::OnEnd(Hero* /*target*/) { isActive = false; }

ITouchInteractiveObject* HeroFreeBehaviour::CurrentTouchObject() const {
  // Only a scene object's life can be checked; for any other the weak reference is empty and
  // proves nothing.
  if (currentTouchIsObject && !currentTouchLife) return nullptr;
  return currentTouchObject;
}

void HeroFreeBehaviour::Update() {
  if (!isActive || !hero || !location) return;
  Walk();
  Touch(location->GetPreferTouchInteractiveObject(*hero));
}

void HeroFreeBehaviour::Walk() {
  game::MovementMechanic& movement = hero->MovementMechanic();
  if (hero->HasAnyMoveIntention()) {
    movement.Move(hero->MoveIntention());
  } else {
    movement.Stop();
  }
}

void HeroFreeBehaviour::Touch(ITouchInteractiveObject* preferred) {
  ITouchInteractiveObject* current = CurrentTouchObject();
  if (current && current != preferred) current->OnUnTouch();
  if (!preferred) return;
  // A destroyed object reads as no current one, so a new object at the same address is still
  // remembered afresh.
  if (preferred != currentTouchObject || !current) Remember(preferred);
  preferred->OnTouch(*hero);
}

void HeroFreeBehaviour::Remember(ITouchInteractiveObject* preferred) {
  currentTouchObject = preferred;
  auto* object = dynamic_cast<Object*>(preferred);
  currentTouchIsObject = object != nullptr;
  currentTouchLife.Reset(object);
}

}  // namespace shelter::game
