#include "game/hero/HeroComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolHolder.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/hero/PlayerInput.h"

#include <array>
#include <string_view>
#include <utility>

namespace shelter::game {
namespace {

constexpr std::array<std::pair<std::string_view, HeroToolTypeId>, 7> kToolNames{{
    {"Hand", HeroToolTypeId::Hand},
    {"Axe", HeroToolTypeId::Axe},
    {"Scythe", HeroToolTypeId::Scythe},
    {"Spade", HeroToolTypeId::Spade},
    {"Chainsaw", HeroToolTypeId::Chainsaw},
    {"Pickaxe", HeroToolTypeId::Pickaxe},
    {"Saw", HeroToolTypeId::Saw},
}};

StateDump::Json ToolName(std::optional<HeroToolTypeId> tool) {
  if (!tool) return nullptr;
  for (const auto& [name, id] : kToolNames)
    if (id == *tool) return std::string(name);
  return static_cast<int>(*tool);
}

// The damage per second of each tool the hero holds, level by level: what the shop's next
// level would bring.
StateDump::Json ToolsTable(const Hero& hero) {
  StateDump::Json tools = StateDump::Json::object();
  const HeroToolsDataSet* table = hero.ToolsDataSet();
  if (!table) return tools;
  for (const auto& group : table->toolGroups) {
    if (!hero.ContainsTool(group.toolType)) continue;
    StateDump::Json levels = StateDump::Json::array();
    for (const HeroToolInfo& level : group.levels) levels.push_back(StateDump::Number(level.DPS));
    tools[HeroToolName(group.toolType)] = std::move(levels);
  }
  return tools;
}

// About the hero model's height, for the head's place on the screen.
constexpr float kShownHeight = 1.8f;

StateDump::Json HeroSection(Scene& scene) {
  const Hero* hero = scene.FindObjectOfType<Hero>(true);
  if (!hero) return nullptr;
  StateDump::Json section = StateDump::Json::object();
  section["position"] = StateDump::Vector(hero->transform().position());
  section["activeTool"] = ToolName(hero->ActiveTool());
  // The free-roam behaviour only runs while it tops the stack and the hero itself runs: a
  // chest or the tutorial holds the hero by switching the component off.
  section["freeRoaming"] = hero->isActiveAndEnabled() && hero->FreeBehaviour().IsActive();
  if (hero->injected()) section["tools"] = ToolsTable(*hero);
  // Where the main camera shows the hero's feet and head (pixels from the bottom left), so
  // a test can tell whether something on the screen covers the hero.
  if (const Camera* camera = Camera::main()) {
    const glm::vec3 feet = hero->transform().position();
    const glm::vec3 head = feet + glm::vec3(0.f, kShownHeight, 0.f);
    StateDump::Json screen = StateDump::Json::object();
    screen["feet"] = StateDump::Vector(glm::vec2(camera->WorldToScreenPoint(feet)));
    screen["head"] = StateDump::Vector(glm::vec2(camera->WorldToScreenPoint(head)));
    section["screen"] = std::move(screen);
  }
  return section;
}

StateDump::Json ToolLevelSection(Scene& scene) {
  const Hero* hero = scene.FindObjectOfType<Hero>(true);
  if (!hero || !hero->injected()) return nullptr;
  return hero->GetToolLevel(HeroToolTypeId::Hand);
}

}  // namespace

std::string HeroToolName(HeroToolTypeId tool) {
  for (const auto& [name, id] : kToolNames)
    if (id == tool) return std::string(name);
  return std::to_string(static_cast<int>(tool));
}

void RegisterHeroComponents(ComponentRegistry& registry) {
  // The clip fields need the clip codec; a registry of the hero alone (tests) brings it.
  if (!registry.Find("ClipLibrary")) RegisterAnimationComponents(registry);
  registry.Enum<HeroToolTypeId>("HeroToolTypeId", {kToolNames[0], kToolNames[1], kToolNames[2], kToolNames[3],
                                                   kToolNames[4], kToolNames[5], kToolNames[6]});
  registry.Struct<HeroToolInfo>("HeroToolInfo")
      .Field("viewPrefab", &HeroToolInfo::viewPrefab)
      .Field("DPS", &HeroToolInfo::DPS);
  registry.Struct<HeroToolsDataSet::ToolGroup>("ToolGroup")
      .Field("toolType", &HeroToolsDataSet::ToolGroup::toolType)
      .Field("levels", &HeroToolsDataSet::ToolGroup::levels);
  registry.Add<HeroToolsDataSet>().Field("toolGroups", &HeroToolsDataSet::toolGroups);

  registry.Add<PlayerInput>()
      .Field("FastTapTime", &PlayerInput::FastTapTime)
      .Field("FastTapMaxDelta", &PlayerInput::FastTapMaxDelta)
      .Field("OnAttackPressed", &PlayerInput::OnAttackPressed);
  registry.Add<CharacterAnimationController>().Field("animationPlayer",
                                                     &CharacterAnimationController::animationPlayer);
  // The clips are named, so every hero shares the ones in the scene's clip library.
  registry.Add<MovementMechanic>()
      .Field("TorqueSpeed", &MovementMechanic::TorqueSpeed)
      .Field("movementAnimation", &MovementMechanic::movementAnimation)
      .Field("idleAnimation", &MovementMechanic::idleAnimation)
      .Field("moveSpeed", &MovementMechanic::moveSpeed)
      .Field("controlVectorRotation", &MovementMechanic::controlVectorRotation)
      .Field("footstepSound", &MovementMechanic::footstepSound)
      .Field("footstepStride", &MovementMechanic::footstepStride);
  registry.Add<Location>();
  registry.Add<Hero>().Field("fallDistance", &Hero::fallDistance);
  registry.Add<HeroToolHolder>().Field("toolType", &HeroToolHolder::toolType);
}

void RegisterHeroDumpSections(StateDump& dump) {
  dump.Set("hero", HeroSection);
  dump.Set("toolLevel", ToolLevelSection);
}

}  // namespace shelter::game
