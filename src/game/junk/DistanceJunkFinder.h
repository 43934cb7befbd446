#pragma once
// Authoring settings of a group zone: which single zones lie around a point. Level
// designers fill a group with it; nothing calls it in play.
#include <cstdint>
#include <vector>

namespace shelter {
class DebugDraw;
class Transform;
}  // namespace shelter

namespace shelter::game {

class JunkZone;
class SingleJunkZone;

struct DistanceJunkFinder {
  // Search radius before scaling by the x of the searching transform's world scale.
  float distance = 5.f;
  bool drawGizmos = true;

  // Every active single zone of the scene within distance × world scale x of
  // `forTransform` (the boundary included), in the scene's search order. Groups are never
  // found.
  std::vector<JunkZone*> GetZonesInRange(const Transform& forTransform) const;

  // Debug drawing while `drawGizmos`: a red line to each zone of `current`, a blue line to
  // each zone in range that is not in `current`, and a blue wire sphere of the search
  // radius around `forTransform`, all queued on `draw` (shown by the desktop front end's
  // debug view).
  // It allocates nothing from frame to frame: the scene's single zones are searched again
  // only when the scene's hierarchy has changed.
  void DrawGizmos(const std::vector<JunkZone*>& current, const Transform& forTransform, DebugDraw& draw) const;

 private:
  // Every single zone of the scene, inactive ones too, as of `gizmoZonesVersion`.
  mutable std::vector<SingleJunkZone*> gizmoZones;
  mutable std::uint64_t gizmoZonesVersion = 0;
  mutable bool gizmoZonesKnown = false;
};

}  // namespace shelter::game
