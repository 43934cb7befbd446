#pragma once
// The HUD's button that opens the settings panel (the same as pressing Escape). It finds
// the scene's panel when first pressed, so the HUD names no object outside itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace shelter::game {

class SettingsPanel;

class SettingsButton final : public Component {
 public:
  // The button's click handler.
  void OpenSettings();

 private:
  WeakRef<SettingsPanel> settingsPanel;
};

}  // namespace shelter::game
