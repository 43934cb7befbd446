/*
 * Registers the pooling and clean-up components with the registry, giving scene data their names,
 * settable fields and callable methods.
 */
#include "game/core/CoreComponents.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/ObjectAutoDestroy.h"
#include "game/core/ParticlesRestarter.h"
#include "game/core/PoolReleaseHandler.h"

namespace shelter::game {

void RegisterCoreComponents(ComponentRegistry& registry) {
  // Pool helpers on effect and prop templates.
  registry.Add<ObjectAutoDestroy>()
      .Field("Delay", &ObjectAutoDestroy::Delay)
      .Field("UnparentChilds", &ObjectAutoDestroy::UnparentChilds);
  // Method exposes an action by name instead of a value; the lambda receives the component
  // instance the call is meant for.
  registry.Add<ParticlesRestarter>()
      .Field("targets", &ParticlesRestarter::targets)
      .Method("Fill", [](ParticlesRestarter& restarter) { restarter.Fill(); });
  registry.Add<PoolReleaseHandler>().Method("Release", [](PoolReleaseHandler& handler) { handler.Release(); });
}

}  // namespace shelter::game
