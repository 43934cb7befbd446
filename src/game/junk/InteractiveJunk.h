#pragma once
// Makes a junk something the hero works on: registered with the Location while enabled, it
// waits for the hero to stand still within reach, then starts the usable interaction with
// the highest damage per second, runs its frame step, and breaks it off when the player
// steers again or the junk is cleared.
//
// The hero weighs every registered junk each frame, so what that needs lives in the first
// bytes after the component's base: whether the junk has health, and, for a static object
// (which does not move), its position, read when it registers.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hero/HeroToolTypeId.h"
#include "game/hero/ITouchInteractiveObject.h"

#include <glm/vec3.hpp>

#include <vector>

namespace shelter::game {

class HeroJunkInteraction;
class Junk;
class Location;

class InteractiveJunk final : public Component, public ITouchInteractiveObject, public ITouchReach {
 public:
  // Editor-set. Reach: the hero must be strictly closer than this.
  float interactDistance = 2.f;

 private:
  // Frame-hot state right after the reach (see above).
  glm::vec3 registeredPosition{0.f};
  bool positionFixed = false;
  bool hasHealth = false;
  bool waitHeroStop = false;
  bool working = false;
  bool registered = false;

 public:
  // The ways this junk can be cleaned; on equal damage the earlier one wins.
  std::vector<HeroJunkInteraction*> heroInteractions;

  Multicast<> InteractionStarted;
  Multicast<> InteractionStoped;
  // Raised when WaitHeroStop changes, so an outline follows it without polling every
  // junk of the shelter every frame.
  Multicast<> WaitHeroStopChanged;

  void Inject(Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  float Distance(Hero& hero) override;
  bool IsAvailable(Hero& hero) override;
  void OnTouch(Hero& hero) override;
  void OnUnTouch() override;
  // Around the registered position (a static junk) or the live one, within its reach.
  TouchArea GetTouchArea() const override;

  // Appends each interaction's tool in list order, skipping tools already in `result`.
  void GetPossibleTools(std::vector<HeroToolTypeId>& result) const;
  void BreakCurrentInteraction();

  bool WaitHeroStop() const { return waitHeroStop; }
  HeroJunkInteraction* CurrentInteraction() const { return currentInteraction; }
  game::Junk* Junk() const { return junk; }

 private:
  HeroJunkInteraction* ChooseInteraction(Hero& hero) const;
  glm::vec3 Position() const;
  void RefreshHealth();
  void SetWaitHeroStop(bool value);
  void SetCurrentInteraction(HeroJunkInteraction* interaction);
  void OnJunkDamaged();

  HeroJunkInteraction* currentInteraction = nullptr;
  Hero* hero = nullptr;
  Location* location = nullptr;
  game::Junk* junk = nullptr;
};

}  // namespace shelter::game
