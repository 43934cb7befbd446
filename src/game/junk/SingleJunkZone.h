#pragma once
// The zone of one junk, on the junk's own object: clean exactly when the junk's health is 0.
#include "game/junk/JunkZone.h"

namespace shelter::game {

class Junk;

class SingleJunkZone final : public JunkZone {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Finds the junk and listens to its hits; once only. Runs when the zone wakes, or
  // earlier when somebody asks the zone first.
  void Init();

  game::Junk* Junk() const { return junk; }

 protected:
  bool CheckClean() override;

 private:
  void OnDamageRecived();

  game::Junk* junk = nullptr;
  bool inited = false;
};

}  // namespace shelter::game
