/*
 * Opens the scene's settings panel on a click and remembers the panel through a weak reference.
 */
#include "game/settings/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/settings/SettingsPanel.h"

namespace shelter::game {

void SettingsButton::OpenSettings() {
  // Searches whenever the reference is empty. A failed search leaves it empty, so the next press
  // tries again.
  if (!settingsPanel) settingsPanel.Reset(scene().FindObjectOfType<SettingsPanel>(true));
  SettingsPanel* panel = settingsPanel.Get();
  if (!panel) {
    Log::Warningf("SettingsButton \"{}\": the scene has no settings panel", gameObject().path());
    return;
  }
  panel->Open();
}

}  // namespace shelter::game
