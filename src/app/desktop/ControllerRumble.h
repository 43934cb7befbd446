#pragma once
// The rumble motors of the first connected SDL game controller. Controllers come and go
// while the game runs; the device events keep the open one current.
#include "engine/haptics/RumbleDevice.h"

#include <SDL.h>

namespace shelter::app {

class ControllerRumble final : public RumbleDevice::Motor {
 public:
  ControllerRumble();
  ~ControllerRumble() override;
  ControllerRumble(const ControllerRumble&) = delete;
  ControllerRumble& operator=(const ControllerRumble&) = delete;

  bool connected() const override { return controller_ != nullptr; }
  bool Rumble(const RumbleDevice::Pulse& pulse) override;
  // SDL_CONTROLLERDEVICEADDED / REMOVED.
  void OnDeviceEvent(const SDL_Event& e);

 private:
  void OpenFirst();
  void Close();

  bool started_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace shelter::app
