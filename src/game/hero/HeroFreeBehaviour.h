#pragma once
// The hero's default behaviour, at the bottom of its behaviour stack: walks by the
// player's intention and touches the nearest available interactive object every frame.
// It pauses while another behaviour (a junk interaction) is pushed over it.
#include "engine/core/Object.h"
#include "game/core/ISingleBehaviour.h"

namespace shelter::game {

class Hero;
class Location;
class ITouchInteractiveObject;

class HeroFreeBehaviour final : public ISingleBehaviour<Hero*> {
 public:
  void Init(Hero& hero);
  void OnStart(Hero* target) override;
  void OnEnd(Hero* target) override;
  void Update();

  bool IsActive() const { return isActive; }
  ITouchInteractiveObject* CurrentTouchObject() const;

 private:
  void Walk();
  void Touch(ITouchInteractiveObject* preferred);
  void Remember(ITouchInteractiveObject* preferred);

  bool isActive = false;
  Location* location = nullptr;
  Hero* hero = nullptr;
  ITouchInteractiveObject* currentTouchObject = nullptr;
  // Set when the touched object is a scene object: a destroyed one is forgotten instead
  // of being called.
  WeakRef<Object> currentTouchLife;
  bool currentTouchIsObject = false;
};

}  // namespace shelter::game
