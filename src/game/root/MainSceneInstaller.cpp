/*
 * Builds the main scene's bindings in a fixed order: messaging and saving first, then pools,
 * input, world and hero, and last the profile, tools table and HUD. Services come from three
 * sources: objects the container creates, components found in the scene, and instances this
 * installer holds or was given in the editor. A missing tools table or fader is logged and left
 * unbound, while a table that lacks a tool some junk needs stops the scene with a SceneLoadError.
 */
#include "game/root/MainSceneInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBroker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoadError.h"
#include "game/buildings/WorldControlsContainer.h"
#include "game/core/ParticlesProvider.h"
#include "game/core/PrefabsPooler.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/IInputProvider.h"
#include "game/hero/Location.h"
#include "game/hero/PlayerInput.h"
#include "game/junk/HeroJunkInteraction.h"
#include "game/junk/InteractiveJunk.h"
#include "game/hud/CanvasTransformsContainer.h"
#include "game/hud/Fader.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SaveHolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace shelter::game {
namespace {

// The false argument leaves inactive objects out of the search, so a disabled input object is not
// picked.
PlayerInput* FirstActivePlayerInput(Container& container) {
  return container.scene().FindObjectOfType<PlayerInput>(false);
}

const char* ToolName(HeroToolTypeId tool) {
  switch (tool) {
    case HeroToolTypeId::Hand: return "Hand";
    case HeroToolTypeId::Axe: return "Axe";
    case HeroToolTypeId::Scythe: return "Scythe";
    case HeroToolTypeId::Spade: return "Spade";
    case HeroToolTypeId::Chainsaw: return "Chainsaw";
    case HeroToolTypeId::Pickaxe: return "Pickaxe";
    case HeroToolTypeId::Saw: return "Saw";
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler that
  // checks enum switches can point out a newly added tool; until it gets a case it prints as "?".
  return "?";
}

// A junk whose interaction needs a tool the table has no group for would be worked on at
// no damage for ever: the scene does not start.
void CheckJunkTools(Scene& scene, const HeroToolsDataSet& table) {
  std::vector<InteractiveJunk*> all;
  // The true argument includes inactive junk, so a junk that is switched on later in play has been
  // checked too.
  scene.FindObjectsOfType(all, true);
  for (const InteractiveJunk* junk : all) {
    for (const HeroJunkInteraction* interaction : junk->heroInteractions) {
      if (!interaction) continue;
      const HeroToolTypeId tool = interaction->RequiredTool();
      const auto& groups = table.toolGroups;
      // With groups for Hand and Axe only, an interaction that requires Saw matches neither,
      // none_of is true and the load fails, naming the junk and the table.
      if (std::none_of(groups.begin(), groups.end(), [tool](const auto& g) { return g.toolType == tool; }))
        throw SceneLoadError(fmt::format("junk \"{}\" needs the tool {}, which has no group in the tools table \"{}\"",
                                         junk->gameObject().path(), ToolName(tool), table.gameObject().path()));
    }
  }
}

}  // namespace

void MainSceneInstaller::BindHeroToolsDataSet(Container& container) {
  // Returning here also skips the junk check, which needs a table to compare against. The scene
  // still starts.
  if (!heroToolsDataSet) {
    Log::Error("MainSceneInstaller has no heroToolsDataSet; tools deal no damage and show no model");
    return;
  }
  container.Bind<HeroToolsDataSet>().FromInstance(*heroToolsDataSet);
  CheckJunkTools(container.scene(), *heroToolsDataSet);
}

void MainSceneInstaller::BindFader(Container& container) {
  // The pointer is tested before it is dereferenced below; without a fader no Fader binding exists
  // at all.
  if (!fader) {
    Log::Warning("MainSceneInstaller has no fader; nothing can fade the screen");
    return;
  }
  container.Bind<Fader>().FromInstance(*fader).Eager();
}

void MainSceneInstaller::InstallBindings(Container& container) {
  scene().app().targetFrameRate = kTargetFrameRate;
  // Created before the bindings because the SaveHandler row below dereferences it.
  globalSaveHandler = std::make_unique<SaveHandler>(std::string(SaveHandler::kGlobalGuid));

  container.Bind<MessageBroker>().FromNew().Eager();
  container.Bind<SaveHolder>()
      .As<SaveHolder, IInitializable, IDisposable>()
      .FromFactory([](Container& c) { return std::make_unique<SaveHolder>(c.scene().app(), c.scene().timers()); })
      .Eager();
  // The handler was made outside the container, so it is queued to receive its injected members
  // like the objects the container builds.
  container.Bind<SaveHandler>().As<SaveHandler, ISaveHandler>().FromInstance(*globalSaveHandler).QueueForInject();

  container.Bind<ParticlesProvider>().FromNewComponentOnNewGameObject().Lazy();
  container.Bind<PrefabsPooler>().FromNewComponentOnNewGameObject().Lazy();
  // Input, location, world controls and the hero go here, in that order.
  container.Bind<PlayerInput>().As<IInputProvider>().FromMethod(&FirstActivePlayerInput).Eager();
  container.Bind<Location>().FromComponentInHierarchy().Eager();
  container.Bind<WorldControlsContainer>().FromComponentInHierarchy().Eager();
  container.Bind<Hero>().FromComponentInHierarchy().Eager();

  // The factory asks for ISaveHandler, which is bound above to the global handler, so the profile
  // is saved through that one and not through a handler placed on a scene object.
  container.Bind<Profile>()
      .As<Profile, ISavable, IInitializable>()
      .FromFactory([](Container& c) { return std::make_unique<Profile>(c.Resolve<ISaveHandler>()); })
      .Eager();
  BindHeroToolsDataSet(container);
  container.Bind<CanvasTransformsContainer>().FromComponentInHierarchy().Lazy();
  BindFader(container);
}

}  // namespace shelter::game
