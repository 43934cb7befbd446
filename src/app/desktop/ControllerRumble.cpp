/*
 * Keeps at most one controller open and passes rumble pulses to it. Device events replace it when
 * it is unplugged; without one, a pulse simply returns false.
 */
#include "app/desktop/ControllerRumble.h"

#include "engine/core/Log.h"

namespace shelter::app {

ControllerRumble::ControllerRumble() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) {
    Log::Debugf("Game controllers unavailable: {}", SDL_GetError());
    return;
  }
  OpenFirst();
}

ControllerRumble::~ControllerRumble() {
  Close();
  // Balances only an initialisation that succeeded, after the controller is closed.
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::OpenFirst() {
  // A controller that fails to open leaves the pointer null, so the search goes on to the next.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  if (controller_) Log::Infof("Game controller: {}", SDL_GameControllerName(controller_));
}

void ControllerRumble::Close() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
}

void ControllerRumble::OnDeviceEvent(const SDL_Event& e) {
  if (!started_) return;
  if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) OpenFirst();
  // A removal event carries an instance ID, not a device index, so the open controller's ID is
  // compared.
  if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
    Close();
    OpenFirst();
  }
}

bool ControllerRumble::Rumble(const RumbleDevice::Pulse& pulse) {
  if (!controller_) return false;
  return SDL_GameControllerRumble(controller_, pulse.low, pulse.high, pulse.milliseconds) == 0;
}

}  // namespace shelter::app
