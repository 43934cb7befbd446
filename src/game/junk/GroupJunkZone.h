#pragma once
// A zone made of other zones: clean when every member is. It re-checks its members each
// time one of them becomes clean.
#include "engine/core/Object.h"
#include "game/junk/DistanceJunkFinder.h"
#include "game/junk/JunkZone.h"

#include <vector>

namespace shelter::game {

class GroupJunkZone final : public JunkZone {
 public:
  // Editor-set.
  std::vector<JunkZone*> zones;
  DistanceJunkFinder distanceFinder;

  void Awake() override;
  void OnDestroy() override;

  // Authoring: the members become the single zones in range of this object.
  void RefillByDistance();
  // Authoring: appends the single zones in range that are not members yet, keeping the
  // members and their order.
  void FillByDistance();
  // Authoring: the finder's debug drawing for this group's members.
  void DrawGizmos() const;

 protected:
  // Asks the members in list order and stops at the first that is not clean.
  bool CheckClean() override;

 private:
  void OnMemberBecameClean();

  // The members listened to, to let go of those still there when this group goes.
  std::vector<WeakRef<JunkZone>> subscribed;
};

}  // namespace shelter::game
