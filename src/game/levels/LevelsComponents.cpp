/*
 * Opens the level components to the engine's tools in two ways. RegisterLevelsComponents gives
 * their settings names, and in many cases a hint, in the component registry;
 * RegisterLevelsDumpSections adds named sections to the state dump that report what the same kinds
 * of objects are doing at that moment. The two divide the data: settings are registered as fields,
 * while state that arises in play, such as progress, claims and running celebrations, appears only
 * in the dump. The dump sections share one helper that finds the objects and starts each entry
 * with its path.
 */
#include "game/levels/LevelsComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Building.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/Junk.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/levels/AnimalMovement.h"
#include "game/levels/BridgeBuildingPlace.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelEnabler.h"
#include "game/levels/GameLevelAnalyticsTracker.h"
#include "game/levels/GameLevelFinishEffect.h"
#include "game/hud/AnimatedProgressbar.h"
#include "game/levels/LevelProgressbar.h"
#include "game/levels/LevelProgressbarSetter.h"
#include "game/levels/Visitor.h"
#include "game/levels/VisitorPathPoint.h"

#include <vector>

namespace shelter::game {
namespace {

using Json = StateDump::Json;

// Builds one JSON array for a section: each T found gets an object holding its "path", and `fill`
// then adds the keys of that section. Nothing is sorted here, so entries should be matched by path
// or index rather than by position. A scene with no T gives an empty array.
template <class T, class Fill>
Json EachOf(Scene& scene, Fill fill) {
  std::vector<T*> all;
  scene.FindObjectsOfType(all, true);
  Json list = Json::array();
  for (T* item : all) {
    Json entry = Json::object();
    entry["path"] = item->gameObject().path();
    fill(*item, entry);
    list.push_back(std::move(entry));
  }
  return list;
}

// A null pointer becomes a JSON null, so the key stays in the entry. Passing a derived component
// needs its full definition for the conversion to Component, which is why a forward declaration is
// not enough here.
Json PathOf(const Component* c) { return c ? Json(c->gameObject().path()) : Json(nullptr); }

}  // namespace

// Each name is a string written by hand next to its member pointer, so renaming a C++ member
// leaves the registered name as it was.
void RegisterLevelsComponents(ComponentRegistry& registry) {
  // LevelLayout::Of finds the bridge into a level through this component: `levelIndex` has to
  // equal that level's `LevelIndex`, and the component has to sit on the same object as the
  // bridge's SingleBuildingPlace.
  registry.Add<GameLevelAnalyticsTracker>()
      .Field("levelIndex", &GameLevelAnalyticsTracker::levelIndex,
             "the level this bridge opens: its start is reported when the bridge is bought")
      .Field("levelBridge", &GameLevelAnalyticsTracker::levelBridge,
             "the bridge's Building");
  // The element type of `visitorsPoints`, described before the component whose field uses it.
  registry.Struct<GameLevelFinishEffect::VisitorFinalPoint>("VisitorFinalPoint")
      .Field("Visitor", &GameLevelFinishEffect::VisitorFinalPoint::Visitor)
      .Field("PathPoint", &GameLevelFinishEffect::VisitorFinalPoint::PathPoint);

  // `Finish` is registered as a method, so the developer operation can be reached by name. The
  // progress value has no field, since it is derived in play and never set by hand.
  registry.Add<GameLevel>()
      .Method("Finish", [](GameLevel& level) { level.Finish(); })
      .Field("LevelIndex", &GameLevel::LevelIndex,
             "the level's number, as analytics and the level bar show it (1, 2, ...)")
      .Field("junks", &GameLevel::junks,
             "the junk the level needs cleared (shelter-design fill-levels fills it from the bounds)")
      .Field("buildings", &GameLevel::buildings,
             "the building places the level needs built (fill-levels fills it)")
      .Field("levelBounds", &GameLevel::levelBounds,
             "the box collider whose box is the level's area (\".\": its own)")
      .Field("JunkCount", &GameLevel::JunkCount,
             "summary written by fill-levels (the number of junks), nothing reads it in play")
      .Field("BuildingsCount", &GameLevel::BuildingsCount,
             "summary written by fill-levels: the number of places")
      .Field("totalHealth", &GameLevel::totalHealth,
             "summary written by fill-levels: the junks' health added up")
      .Field("totalReward", &GameLevel::totalReward,
             "summary written by fill-levels: the junks' rewards added up")
      .Field("totalBuildingPrice", &GameLevel::totalBuildingPrice,
             "summary written by fill-levels: the places' prices added up")
      .Field("music", &GameLevel::music,
             "the sound played in a loop while the hero is in the area")
      .Field("musicFadeDuration", &GameLevel::musicFadeDuration,
             "seconds over which the previous area's music fades into this one");
  // `size` holds full edge lengths: the default of 10 reaches 5 units to each side of the object.
  registry.Add<GameLevelEnabler>().Field("root", &GameLevelEnabler::root,
             "the object switched off while the level's box is out of view").Field("size", &GameLevelEnabler::size,
             "the box (centred on the object) that counts as in view");
  // The level shown is not a field: it is handed over in play through SetLevel, and the dump
  // reports it under "levelBars".
  registry.Add<LevelProgressbar>()
      .Field("progressbarGroup", &LevelProgressbar::progressbarGroup)
      .Field("progressSlider", &LevelProgressbar::progressSlider)
      .Field("fillEffect", &LevelProgressbar::fillEffect)
      .Field("fillSpeed", &LevelProgressbar::fillSpeed)
      .Field("progressView", &LevelProgressbar::progressView)
      .Field("levelLabel", &LevelProgressbar::levelLabel)
      .Field("levelLabelFormat", &LevelProgressbar::levelLabelFormat);
  registry.Add<LevelProgressbarSetter>().Field("target", &LevelProgressbarSetter::target);
  // LevelLayout::Of also reads `bridgeBuildingPoint`: it links this component to a level only if
  // that level's bridge is the point itself or lies somewhere below it.
  registry.Add<BridgeBuildingPlace>()
      .Field("bridgeBuildingPoint", &BridgeBuildingPlace::bridgeBuildingPoint,
             "the object holding the bridge onward, shown once the level is complete")
      .Field("bridgeLockedBuildingPoint", &BridgeBuildingPlace::bridgeLockedBuildingPoint,
             "the locked gate, shown while the level is not complete");
  // The point's `visitor` is left out because it is a claim made in play; the "pathPoints" section
  // shows it.
  registry.Add<VisitorPathPoint>()
      .Field("building", &VisitorPathPoint::building,
             "the building a visitor stands at here: the point is used once that building stands")
      .Field("Walkable", &VisitorPathPoint::Walkable,
             "false: only the celebration sends visitors here");
  registry.Add<Visitor>()
      .Field("startPoint", &Visitor::startPoint,
             "the path point the visitor starts from")
      .Field("stayDurationRange", &Visitor::stayDurationRange,
             "seconds, least and most, that the visitor stays at a point")
      .Field("animationPlayer", &Visitor::animationPlayer,
             "the player of the walking and idle clips")
      .Field("movementClip", &Visitor::movementClip,
             "the clip played while walking")
      .Field("idleClip", &Visitor::idleClip,
             "the clip played while standing");
  // Ranges are stored as a vec2 with the least value first. `particlesZone` is a full size, so 10
  // on an axis means 5 to each side of the object.
  registry.Add<GameLevelFinishEffect>()
      .Field("visitorsPoints", &GameLevelFinishEffect::visitorsPoints,
             "each visitor with the path point it walks to when the level is complete")
      .Field("customCamera", &GameLevelFinishEffect::customCamera,
             "the camera that shows the celebration")
      .Field("animals", &GameLevelFinishEffect::animals,
             "the animals (switched off until then) that appear when the level is complete")
      .Field("animalAppearEffect", &GameLevelFinishEffect::animalAppearEffect,
             "the effect template played where each animal appears")
      .Field("animalPoofEffect", &GameLevelFinishEffect::animalPoofEffect,
             "the effect template played as each animal shows")
      .Field("appearPreparationDuration", &GameLevelFinishEffect::appearPreparationDuration,
             "seconds between the start of the celebration and the animals")
      .Field("emojiParticles", &GameLevelFinishEffect::emojiParticles,
             "effect templates shown above the visitors")
      .Field("particlesObjects", &GameLevelFinishEffect::particlesObjects,
             "effect templates burst over the area")
      .Field("particlesCount", &GameLevelFinishEffect::particlesCount,
             "how many bursts")
      .Field("particlesZone", &GameLevelFinishEffect::particlesZone,
             "the box (size, centred on the object) the bursts appear in")
      .Field("effectsFrequencyDelay", &GameLevelFinishEffect::effectsFrequencyDelay,
             "seconds, least and most, between two bursts")
      .Field("celebrationSound", &GameLevelFinishEffect::celebrationSound,
             "the sound played when the celebration starts")
      .Field("animalAppearSound", &GameLevelFinishEffect::animalAppearSound,
             "the sound played as each animal appears");
  registry.Add<AnimalMovement>()
      .Field("MovementZone", &AnimalMovement::MovementZone)
      .Field("MovementSpeed", &AnimalMovement::MovementSpeed)
      .Field("PositionChangeFrequency", &AnimalMovement::PositionChangeFrequency)
      .Field("idleAnim", &AnimalMovement::idleAnim)
      .Field("movementAnim", &AnimalMovement::movementAnim)
      .Field("animationPlayer", &AnimalMovement::animationPlayer);
}

// The callbacks capture nothing and take the scene as an argument, so they hold no pointers to
// objects between dumps, and each one searches the scene it is given afresh.
void RegisterLevelsDumpSections(StateDump& dump) {
  dump.Set("levels", [](Scene& scene) {
    return EachOf<GameLevel>(scene, [](GameLevel& level, Json& e) {
      e["index"] = level.LevelIndex;
      // Progress is the figure stored by the last update, while IsComplete is worked out on this
      // read, so the two can disagree until the next update.
      e["progress"] = StateDump::Number(level.Progress());
      e["complete"] = level.IsComplete();
      Json places = Json::array();
      // An empty slot is written as null instead of being skipped, so positions match the level's
      // own list. The junk list below does the same.
      for (const SingleBuildingPlace* place : level.buildings) places.push_back(PathOf(place));
      e["places"] = std::move(places);
      Json junks = Json::array();
      for (const Junk* junk : level.junks) junks.push_back(PathOf(junk));
      e["junks"] = std::move(junks);
      if (level.levelBounds) {
        const Bounds box = level.levelBounds->bounds();
        e["bounds"] = {{"min", StateDump::Vector(box.min)}, {"max", StateDump::Vector(box.max)}};
      } else {
        e["bounds"] = nullptr;
      }
    });
  });
  // The level bar: the group it fades and the level it shows.
  dump.Set("levelBars", [](Scene& scene) {
    return EachOf<LevelProgressbar>(scene, [](LevelProgressbar& bar, Json& e) {
      e["group"] = PathOf(bar.progressbarGroup);
      // A bar without a group also reports 0; "group" tells the cases apart, being null there and
      // a path for a bar that has merely faded out.
      e["alpha"] = StateDump::Number(bar.progressbarGroup ? bar.progressbarGroup->alpha : 0.f);
      e["level"] = PathOf(bar.Level());
    });
  });
  dump.Set("celebrations", [](Scene& scene) {
    return EachOf<GameLevelFinishEffect>(scene, [](GameLevelFinishEffect& effect, Json& e) {
      // Both flags can be true together: the bursts still count as running after the animals have
      // appeared and the camera has been released.
      e["running"] = effect.IsRunning();
      e["complete"] = effect.IsComplete();
    });
  });
  dump.Set("visitors", [](Scene& scene) {
    return EachOf<Visitor>(scene, [](Visitor& visitor, Json& e) {
      e["position"] = StateDump::Vector(visitor.transform().position());
      e["target"] = PathOf(visitor.Target());
      // Written as the state's name, so a reader of the dump does not depend on the numbering of
      // the enum.
      e["state"] = std::string(Visitor::StateName(visitor.CurrentState()));
    });
  });
  dump.Set("animals", [](Scene& scene) {
    return EachOf<AnimalMovement>(scene, [](AnimalMovement& animal, Json& e) {
      // Takes the parents into account: an animal switched on below a parent that is switched off
      // reports false.
      e["active"] = animal.gameObject().activeInHierarchy();
      e["position"] = StateDump::Vector(animal.transform().position());
    });
  });
  dump.Set("pathPoints", [](Scene& scene) {
    return EachOf<VisitorPathPoint>(scene, [](VisitorPathPoint& point, Json& e) {
      e["walkable"] = point.Walkable;
      // Null while no visitor holds the point.
      e["claimedBy"] = PathOf(point.visitor);
    });
  });
}

}  // namespace shelter::game
