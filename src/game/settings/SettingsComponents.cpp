/*
 * Registers the settings panel and its HUD button for scene files, and gives the state dump a
 * "settings" section from which a script can read the settings and learn where to press.
 * SettingsSection builds that section from the scene's panel, taking the HUD button from HudButton
 * and the panel's own controls from ControlsOf. Each control starts as the common entry made by
 * Control, to which sliders and toggles add their values.
 */
#include "game/settings/SettingsComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/services/HapticFeedbackService.h"
#include "game/settings/SettingsButton.h"
#include "game/settings/SettingsPanel.h"

#include <vector>

namespace shelter::game {
namespace {

using Json = StateDump::Json;

// What a script needs to press a control as a player would: its path and the centre of
// its rectangle on the screen (pixels from the bottom left, as `pointer` takes them).
Json Control(std::string_view name, const Selectable& control) {
  Json entry = Json::object();
  entry["name"] = name;
  entry["path"] = control.gameObject().path();
  const auto* rect = control.GetComponent<RectTransform>();
  // Without a rectangle the position is null but the entry stays, so its path and state can still
  // be read.
  entry["position"] = rect ? StateDump::Vector(rect->ScreenCenter()) : Json(nullptr);
  entry["interactable"] = control.IsInteractable();
  return entry;
}

// A slider also gives its value and the screen points of its two ends: a press at
// from + (to - from) * t sets the value t of the way from minValue to maxValue.
Json SliderControl(std::string_view name, const Slider& slider) {
  Json entry = Control(name, slider);
  entry["value"] = StateDump::Number(slider.value);
  entry["minValue"] = StateDump::Number(slider.minValue);
  entry["maxValue"] = StateDump::Number(slider.maxValue);
  // Without a rectangle the two end points are left out altogether, unlike the position, which is
  // then null.
  if (const auto* rect = slider.GetComponent<RectTransform>()) {
    const Rect r = rect->ScreenRect();
    // Both ends lie at half the rectangle's height. With x running from 100 to 300 and values from
    // 0 to 100, a press at x = 240 is t = 0.7 and sets 70.
    entry["from"] = StateDump::Vector(glm::vec2(r.min.x, r.center().y));
    entry["to"] = StateDump::Vector(glm::vec2(r.max.x, r.center().y));
  }
  return entry;
}

Json ToggleControl(std::string_view name, const Toggle& toggle) {
  Json entry = Control(name, toggle);
  entry["isOn"] = toggle.isOn;
  return entry;
}

Json ControlsOf(const SettingsPanel& p) {
  Json controls = Json::array();
  // A closed panel gives an empty array, not null, so a reader can loop over it without a special
  // case.
  if (!p.IsOpen()) return controls;
  // A reference that is not set drops out of the array, so look entries up by name and not by
  // index: without a haptics toggle, "fullscreen" moves from index 4 to 3.
  if (const Button* b = p.resumeButton.Get()) controls.push_back(Control("resume", *b));
  if (const Slider* s = p.effectsVolumeSlider.Get()) controls.push_back(SliderControl("effectsVolume", *s));
  if (const Slider* s = p.musicVolumeSlider.Get()) controls.push_back(SliderControl("musicVolume", *s));
  if (const Toggle* t = p.hapticsToggle.Get()) controls.push_back(ToggleControl("haptics", *t));
  if (const Toggle* t = p.fullscreenToggle.Get()) controls.push_back(ToggleControl("fullscreen", *t));
  if (const Button* b = p.quitButton.Get()) controls.push_back(Control("quit", *b));
  return controls;
}

Json HudButton(Scene& scene) {
  std::vector<SettingsButton*> buttons;
  scene.FindObjectsOfType(buttons, false);
  for (const SettingsButton* b : buttons) {
    const auto* rect = b->GetComponent<RectTransform>();
    // A button without a rectangle offers no point to press, so the search goes on. The first one
    // that has a rectangle is reported, and null if none does.
    if (!rect) continue;
    Json entry = Json::object();
    entry["path"] = b->gameObject().path();
    entry["position"] = StateDump::Vector(rect->ScreenCenter());
    return entry;
  }
  return nullptr;
}

Json SettingsSection(Scene& scene) {
  const SettingsPanel* panel = scene.FindObjectOfType<SettingsPanel>(true);
  // With no panel the whole section is null, including the haptics and fullscreen values that
  // don't come from the panel.
  if (!panel) return nullptr;
  Json section = Json::object();
  section["path"] = panel->gameObject().path();
  section["open"] = panel->IsOpen();
  section["paused"] = scene.time().paused();
  // The sources differ: the volumes are what the panel reports, haptics is read from the
  // preference, and fullscreen is the app's present state, not the stored setting.
  section["effectsVolume"] = panel->EffectsVolume();
  section["musicVolume"] = panel->MusicVolume();
  section["haptics"] = HapticFeedbackService::HapticsEnabledByUser();
  section["fullscreen"] = scene.app().fullscreen;
  section["button"] = HudButton(scene);
  section["controls"] = ControlsOf(*panel);
  return section;
}

}  // namespace

void RegisterSettingsComponents(ComponentRegistry& registry) {
  // The strings are the names scene files use, so changing one means changing those files too,
  // while a C++ member can be renamed here alone.
  registry.Add<SettingsPanel>()
      .Field("panel", &SettingsPanel::panel)
      .Field("resumeButton", &SettingsPanel::resumeButton)
      .Field("effectsVolumeSlider", &SettingsPanel::effectsVolumeSlider)
      .Field("effectsVolumeLabel", &SettingsPanel::effectsVolumeLabel)
      .Field("musicVolumeSlider", &SettingsPanel::musicVolumeSlider)
      .Field("musicVolumeLabel", &SettingsPanel::musicVolumeLabel)
      .Field("hapticsToggle", &SettingsPanel::hapticsToggle)
      .Field("fullscreenToggle", &SettingsPanel::fullscreenToggle)
      .Field("quitButton", &SettingsPanel::quitButton)
      .Field("clickSound", &SettingsPanel::clickSound)
      .Method("Open", [](SettingsPanel& p) { p.Open(); })
      .Method("Close", [](SettingsPanel& p) { p.Close(); })
      .Method("OpenOrClose", [](SettingsPanel& p) { p.OpenOrClose(); })
      .Method("Quit", [](SettingsPanel& p) { p.Quit(); });
  registry.Add<SettingsButton>().Method("OpenSettings", [](SettingsButton& b) { b.OpenSettings(); });
}

// Hands over the function itself, not a finished section, so the values are read when the dump
// calls it with a scene.
void RegisterSettingsDumpSections(StateDump& dump) { dump.Set("settings", SettingsSection); }

}  // namespace shelter::game
