/*
 * Ties the scene utilities to two engine services. One function gives the component registry each
 * utility type, pairing field names with member pointers; the other adds a "mirrors" section to
 * the state dump. Neither keeps state of its own. The dump section is a callback that gets its
 * scene as an argument and builds its list anew from that scene's mirrors on each call.
 */
#include "game/utilities/UtilityComponents.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/RectTransform.h"
#include "game/utilities/ActivityMirror.h"
#include "game/utilities/CharacterMarker.h"
#include "game/utilities/FenceSpawner.h"
#include "game/utilities/IgnoreGlobalSearch.h"
#include "game/utilities/ObstacleMaterialSwitcher.h"
#include "game/utilities/OrbitCamera.h"
#include "game/utilities/PrefabEdgeSpawner.h"
#include "game/utilities/PrefabsPlacementZone.h"

#include <vector>

namespace shelter::game {

// The strings are the names scene files use, separate from the C++ identifiers: a member can be
// renamed freely, but changing a string breaks the match with scenes already saved.
void RegisterUtilityComponents(ComponentRegistry& registry) {
  registry.Add<CharacterMarker>();
  // No fields to list: the component's presence on an object is all it says.
  registry.Add<IgnoreGlobalSearch>();
  registry.Add<ActivityMirror>().Field("sources", &ActivityMirror::sources).Field("target", &ActivityMirror::target);

  // The dressing generators and the camera helpers.
  registry.Add<FenceSpawner>()
      .Field("WidthCount", &FenceSpawner::WidthCount)
      .Field("LengthCount", &FenceSpawner::LengthCount)
      .Field("WidthOffset", &FenceSpawner::WidthOffset)
      .Field("LengthOffset", &FenceSpawner::LengthOffset)
      .Field("WidthRotation", &FenceSpawner::WidthRotation)
      .Field("LengthRotation", &FenceSpawner::LengthRotation)
      .Field("fencePrefabs", &FenceSpawner::fencePrefabs)
      .Field("spawnedInstances", &FenceSpawner::spawnedInstances);

  using Params = PrefabsPlacementZone::JunkPrefabInstanceParams;
  // The element type of junkPrefabs below. It is a plain struct, not a component, so it goes
  // through Struct with its name spelled out.
  registry.Struct<Params>("PrefabsPlacementZone.JunkPrefabInstanceParams")
      .Field("Prefab", &Params::Prefab)
      .Field("yRotationRange", &Params::yRotationRange)
      .Field("scaleRange", &Params::scaleRange);
  registry.Add<PrefabsPlacementZone>()
      .Field("Count", &PrefabsPlacementZone::Count)
      .Field("ZoneWidth", &PrefabsPlacementZone::ZoneWidth)
      .Field("ZoneLength", &PrefabsPlacementZone::ZoneLength)
      .Field("junkPrefabs", &PrefabsPlacementZone::junkPrefabs)
      .Field("spawnedInstances", &PrefabsPlacementZone::spawnedInstances);

  registry.Add<PrefabEdgeSpawner>()
      .Field("Prefab", &PrefabEdgeSpawner::Prefab)
      .Field("Offset", &PrefabEdgeSpawner::Offset)
      .Field("StartOffset", &PrefabEdgeSpawner::StartOffset)
      .Field("HideCapStart", &PrefabEdgeSpawner::HideCapStart)
      .Field("HideCapEnd", &PrefabEdgeSpawner::HideCapEnd)
      .Field("StartPoint", &PrefabEdgeSpawner::StartPoint)
      .Field("EndPoint", &PrefabEdgeSpawner::EndPoint)
      .Field("Rotation", &PrefabEdgeSpawner::Rotation)
      .Field("ExcludeMasks", &PrefabEdgeSpawner::ExcludeMasks)
      .Field("instances", &PrefabEdgeSpawner::instances)
      .Field("UpdateMasks", &PrefabEdgeSpawner::UpdateMasks);

  // rotationX and rotationY are left out because they are run-time angles that start from
  // InitialRotation.
  registry.Add<OrbitCamera>()
      .Field("SensitivityX", &OrbitCamera::SensitivityX)
      .Field("SensitivityY", &OrbitCamera::SensitivityY)
      .Field("OrbitDistance", &OrbitCamera::OrbitDistance)
      .Field("InitialRotation", &OrbitCamera::InitialRotation)
      .Field("OrbitCenter", &OrbitCamera::OrbitCenter);
  // hero is not listed since injection sets it, and the normal material is read from the renderer
  // at Start, so only the ghost material is named here.
  registry.Add<ObstacleMaterialSwitcher>()
      .Field("obstacle", &ObstacleMaterialSwitcher::obstacle)
      .Field("renderer", &ObstacleMaterialSwitcher::renderer)
      .Field("ghostMaterial", &ObstacleMaterialSwitcher::ghostMaterial);
}

void RegisterUtilityDumpSections(StateDump& dump) {
  dump.Set("mirrors", [](Scene& scene) {
    std::vector<ActivityMirror*> all;
    scene.FindObjectsOfType(all, true);
    // Made an array up front, so a scene without mirrors gives an empty list, not null.
    StateDump::Json list = StateDump::Json::array();
    for (const ActivityMirror* mirror : all) {
      StateDump::Json entry = StateDump::Json::object();
      entry["path"] = mirror->gameObject().path();
      // Both branches are wrapped in Json to give the conditional one type; a mirror without a
      // target is still listed, with null here and shown false.
      entry["target"] = mirror->target ? StateDump::Json(mirror->target->path()) : StateDump::Json(nullptr);
      entry["shown"] = mirror->target && mirror->target->activeInHierarchy();
      // A HUD target (a banner) says where it covers the screen: pixels from the bottom left.
      const RectTransform* rect = mirror->target ? mirror->target->GetComponent<RectTransform>() : nullptr;
      if (rect) {
        const Rect r = rect->ScreenRect();
        // Two corners, not a corner and a size: a box from (100, 50) to (300, 90) is written as
        // 100, 50, 300, 90. Targets without a RectTransform have no screenRect key at all.
        entry["screenRect"] = {StateDump::Number(r.min.x), StateDump::Number(r.min.y), StateDump::Number(r.max.x),
                               StateDump::Number(r.max.y)};
      }
      list.push_back(std::move(entry));
    }
    return list;
  });
}

}  // namespace shelter::game
