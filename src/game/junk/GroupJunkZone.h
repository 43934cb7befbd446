#pragma once
// A zone made of other zones: clean when every member is. It re-checks its members each
// time one of them becomes clean. In the debug view it shows its finder's search.
#include "engine/core/Object.h"
#include "engine/render/DebugDraw.h"
#include "game/junk/DistanceJunkFinder.h"
#include "game/junk/JunkZone.h"

#include <vector>

namespace shelter::game {

class GroupJunkZone final : public JunkZone, public GizmoSource {
 public:
  // Editor-set.
  std::vector<JunkZone*> zones;
  DistanceJunkFinder distanceFinder;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Authoring: the members become the single zones in range of this object.
  void RefillByDistance();
  // Authoring: appends the single zones in range that are not members yet, keeping the
  // members and their order.
  void FillByDistance();
  // The finder's debug drawing for this group's members.
  void DrawGizmos(DebugDraw& draw) override;

 protected:
  // Asks the members in list order and stops at the first that is not clean.
  bool CheckClean() override;

 private:
  void OnMemberBecameClean();

  // The members listened to, to let go of those still there when this group goes.
  std::vector<WeakRef<JunkZone>> subscribed;
};

}  // namespace shelter::game
