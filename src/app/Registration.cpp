#include "app/Registration.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/di/DiComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticlesComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/root/GameRegistration.h"

namespace shelter::app {

void RegisterComponents(ComponentRegistry& registry) {
  // Engine modules first: game types may use their structs and enums.
  RegisterDiComponents(registry);
  RegisterRenderComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterCameraComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterParticlesComponents(registry);
  RegisterUiComponents(registry);
  RegisterNavigationComponents(registry);
  RegisterAudioComponents(registry);
  game::RegisterGameComponents(registry);
}

void RegisterDumpSections(StateDump& dump) {
  game::RegisterGameDumpSections(dump);
  RegisterAudioDumpSections(dump);
}

const ComponentRegistry& SharedRegistry() {
  static ComponentRegistry registry;
  static const bool filled = (RegisterComponents(registry), true);
  (void)filled;
  return registry;
}

const StateDump& SharedStateDump() {
  static StateDump dump;
  static const bool filled = (RegisterDumpSections(dump), true);
  (void)filled;
  return dump;
}

}  // namespace shelter::app
