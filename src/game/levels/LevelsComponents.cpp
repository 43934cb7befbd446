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

Json PathOf(const Component* c) { return c ? Json(c->gameObject().path()) : Json(nullptr); }

}  // namespace

void RegisterLevelsComponents(ComponentRegistry& registry) {
  registry.Struct<GameLevelFinishEffect::VisitorFinalPoint>("VisitorFinalPoint")
      .Field("Visitor", &GameLevelFinishEffect::VisitorFinalPoint::Visitor)
      .Field("PathPoint", &GameLevelFinishEffect::VisitorFinalPoint::PathPoint);

  registry.Add<GameLevel>()
      .Method("Finish", [](GameLevel& level) { level.Finish(); })
      .Field("LevelIndex", &GameLevel::LevelIndex)
      .Field("junks", &GameLevel::junks)
      .Field("buildings", &GameLevel::buildings)
      .Field("levelBounds", &GameLevel::levelBounds)
      .Field("JunkCount", &GameLevel::JunkCount)
      .Field("BuildingsCount", &GameLevel::BuildingsCount)
      .Field("totalHealth", &GameLevel::totalHealth)
      .Field("totalReward", &GameLevel::totalReward)
      .Field("totalBuildingPrice", &GameLevel::totalBuildingPrice)
      .Field("music", &GameLevel::music)
      .Field("musicFadeDuration", &GameLevel::musicFadeDuration);
  registry.Add<GameLevelEnabler>().Field("root", &GameLevelEnabler::root).Field("size", &GameLevelEnabler::size);
  registry.Add<LevelProgressbar>()
      .Field("progressbarGroup", &LevelProgressbar::progressbarGroup)
      .Field("progressSlider", &LevelProgressbar::progressSlider)
      .Field("fillEffect", &LevelProgressbar::fillEffect)
      .Field("fillSpeed", &LevelProgressbar::fillSpeed)
      .Field("progressView", &LevelProgressbar::progressView)
      .Field("levelLabel", &LevelProgressbar::levelLabel)
      .Field("levelLabelFormat", &LevelProgressbar::levelLabelFormat);
  registry.Add<LevelProgressbarSetter>().Field("target", &LevelProgressbarSetter::target);
  registry.Add<BridgeBuildingPlace>()
      .Field("bridgeBuildingPoint", &BridgeBuildingPlace::bridgeBuildingPoint)
      .Field("bridgeLockedBuildingPoint", &BridgeBuildingPlace::bridgeLockedBuildingPoint);
  registry.Add<VisitorPathPoint>()
      .Field("building", &VisitorPathPoint::building)
      .Field("Walkable", &VisitorPathPoint::Walkable);
  registry.Add<Visitor>()
      .Field("startPoint", &Visitor::startPoint)
      .Field("stayDurationRange", &Visitor::stayDurationRange)
      .Field("animationPlayer", &Visitor::animationPlayer)
      .Field("movementClip", &Visitor::movementClip)
      .Field("idleClip", &Visitor::idleClip);
  registry.Add<GameLevelFinishEffect>()
      .Field("visitorsPoints", &GameLevelFinishEffect::visitorsPoints)
      .Field("customCamera", &GameLevelFinishEffect::customCamera)
      .Field("animals", &GameLevelFinishEffect::animals)
      .Field("animalAppearEffect", &GameLevelFinishEffect::animalAppearEffect)
      .Field("animalPoofEffect", &GameLevelFinishEffect::animalPoofEffect)
      .Field("appearPreparationDuration", &GameLevelFinishEffect::appearPreparationDuration)
      .Field("emojiParticles", &GameLevelFinishEffect::emojiParticles)
      .Field("particlesObjects", &GameLevelFinishEffect::particlesObjects)
      .Field("particlesCount", &GameLevelFinishEffect::particlesCount)
      .Field("particlesZone", &GameLevelFinishEffect::particlesZone)
      .Field("effectsFrequencyDelay", &GameLevelFinishEffect::effectsFrequencyDelay)
      .Field("celebrationSound", &GameLevelFinishEffect::celebrationSound)
      .Field("animalAppearSound", &GameLevelFinishEffect::animalAppearSound);
  registry.Add<AnimalMovement>()
      .Field("MovementZone", &AnimalMovement::MovementZone)
      .Field("MovementSpeed", &AnimalMovement::MovementSpeed)
      .Field("PositionChangeFrequency", &AnimalMovement::PositionChangeFrequency)
      .Field("idleAnim", &AnimalMovement::idleAnim)
      .Field("movementAnim", &AnimalMovement::movementAnim)
      .Field("animationPlayer", &AnimalMovement::animationPlayer);
}

void RegisterLevelsDumpSections(StateDump& dump) {
  dump.Set("levels", [](Scene& scene) {
    return EachOf<GameLevel>(scene, [](GameLevel& level, Json& e) {
      e["index"] = level.LevelIndex;
      e["progress"] = StateDump::Number(level.Progress());
      e["complete"] = level.IsComplete();
      Json places = Json::array();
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
      e["alpha"] = StateDump::Number(bar.progressbarGroup ? bar.progressbarGroup->alpha : 0.f);
      e["level"] = PathOf(bar.Level());
    });
  });
  dump.Set("celebrations", [](Scene& scene) {
    return EachOf<GameLevelFinishEffect>(scene, [](GameLevelFinishEffect& effect, Json& e) {
      e["running"] = effect.IsRunning();
      e["complete"] = effect.IsComplete();
    });
  });
  dump.Set("visitors", [](Scene& scene) {
    return EachOf<Visitor>(scene, [](Visitor& visitor, Json& e) {
      e["position"] = StateDump::Vector(visitor.transform().position());
      e["target"] = PathOf(visitor.Target());
      e["state"] = std::string(Visitor::StateName(visitor.CurrentState()));
    });
  });
  dump.Set("animals", [](Scene& scene) {
    return EachOf<AnimalMovement>(scene, [](AnimalMovement& animal, Json& e) {
      e["active"] = animal.gameObject().activeInHierarchy();
      e["position"] = StateDump::Vector(animal.transform().position());
    });
  });
  dump.Set("pathPoints", [](Scene& scene) {
    return EachOf<VisitorPathPoint>(scene, [](VisitorPathPoint& point, Json& e) {
      e["walkable"] = point.Walkable;
      e["claimedBy"] = PathOf(point.visitor);
    });
  });
}

}  // namespace shelter::game
