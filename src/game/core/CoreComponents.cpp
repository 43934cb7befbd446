/*
 * Tells the registry which core components a scene file may name, and ties strings to their public
 * members: Field exposes a member pointer, Method wraps a call in a captureless lambda. Each
 * string is spelled exactly like its member, odd spellings such as UnparentChilds included, so
 * renaming one side alone would part scene data from code.
 */
#include "game/core/CoreComponents.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/HeroInstaller.h"
#include "game/core/JunkInstaller.h"
#include "game/core/MainSceneInstaller.h"
#include "game/core/ObjectAutoDestroy.h"
#include "game/core/ParticlesRestarter.h"
#include "game/core/PoolReleaseHandler.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hud/Fader.h"

namespace shelter::game {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainSceneInstaller>()
      .Field("heroToolsDataSet", &MainSceneInstaller::heroToolsDataSet)
      .Field("fader", &MainSceneInstaller::fader);
  registry.Add<HeroInstaller>();
  registry.Add<JunkInstaller>();
  // Pool helpers on effect and prop templates.
  registry.Add<ObjectAutoDestroy>()
      .Field("Delay", &ObjectAutoDestroy::Delay)
      .Field("UnparentChilds", &ObjectAutoDestroy::UnparentChilds);
  registry.Add<ParticlesRestarter>()
      .Field("targets", &ParticlesRestarter::targets)
      .Method("Fill", [](ParticlesRestarter& restarter) { restarter.Fill(); });
  registry.Add<PoolReleaseHandler>().Method("Release", [](PoolReleaseHandler& handler) { handler.Release(); });
}

}  // namespace shelter::game
