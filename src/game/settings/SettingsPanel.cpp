/*
 * Keeps a working copy of the two volumes as whole numbers and passes it between the preferences,
 * the sliders and the mixer. Awake loads and applies it and Start hooks up the controls; from then
 * on a slider event updates the copy, redraws the controls and sets the mixer, while the
 * preferences wait for StoreVolumes. Whether the panel is open is read from the shown object
 * itself, not from a separate flag.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/services/HapticFeedbackService.h"
#include "game/settings/GameSettings.h"

#include <cmath>
#include <string>

namespace shelter::game {

void SettingsPanel::Awake() {
  effectsVolume = GameSettings::EffectsVolume();
  musicVolume = GameSettings::MusicVolume();
  scene().app().fullscreen = GameSettings::Fullscreen();
  ApplyVolumes();
}

void SettingsPanel::Start() {
  if (!panel) Log::Errorf("SettingsPanel \"{}\" has no panel to show", gameObject().path());
  // One key made from this object serves all five controls, so Unsubscribe can build the same key
  // again and take these handlers off.
  const CallbackKey key = CallbackKey::Tag(this);
  if (Button* b = resumeButton.Get()) b->onClick.Add(key, [this] { Close(); });
  if (Button* b = quitButton.Get()) b->onClick.Add(key, [this] { Quit(); });
  if (Slider* s = effectsVolumeSlider.Get()) s->onValueChanged.Add(key, [this](float v) { SetEffectsVolume(v); });
  if (Slider* s = musicVolumeSlider.Get()) s->onValueChanged.Add(key, [this](float v) { SetMusicVolume(v); });
  if (Toggle* t = fullscreenToggle.Get()) t->onValueChanged.Add(key, [this](bool on) { SetFullscreen(on); });
  subscribed = true;
  ShowValues();
  // The panel starts closed, whatever the file left active.
  if (GameObject* shown = panel.Get()) shown->SetActive(false);
}

void SettingsPanel::Update() {
  if (scene().System<InputState>().GetKeyDown(Key::Escape)) OpenOrClose();
}

// Gone while open (the scene unloads): closed, so it is never shown open over a running game.
void SettingsPanel::OnDisable() {
  // Close is not used here: it returns early when nothing is open, and it would click and log. The
  // two helpers below do nothing when no volume was moved or the panel did not stop the clock.
  if (GameObject* shown = panel.Get()) shown->SetActive(false);
  StoreVolumes();
  Unpause();
}

void SettingsPanel::OnDestroy() { Unsubscribe(); }

bool SettingsPanel::IsOpen() const {
  const GameObject* shown = panel.Get();
  return shown && shown->activeSelf();
}

void SettingsPanel::Open() {
  GameObject* shown = panel.Get();
  if (!shown || IsOpen()) return;
  ShowValues();
  shown->SetActive(true);
  // Stopping the clock twice is harmless; only the panel's own pause is undone on close.
  if (!scene().time().paused()) {
    scene().time().SetPaused(true);
    pausedByPanel = true;
  }
  Click();
  Log::Info(kOpenedLine);
}

void SettingsPanel::Close() {
  GameObject* shown = panel.Get();
  if (!shown || !IsOpen()) return;
  shown->SetActive(false);
  StoreVolumes();
  Unpause();
  Click();
  Log::Info(kClosedLine);
}

void SettingsPanel::OpenOrClose() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void SettingsPanel::Quit() {
  // Stored before the quit is requested, because this path does not go through Close: the panel
  // stays open and the clock stays as it is.
  StoreVolumes();
  Click();
  Log::Info(kQuitLine);
  scene().app().RequestQuit();
}

void SettingsPanel::SetEffectsVolume(float value) {
  // Rounded to the nearest whole number: 42.6 becomes 43, and ShowValues then puts the slider on
  // 43 too, so handle, label and stored value agree.
  effectsVolume = static_cast<int>(std::lround(value));
  volumesChanged = true;
  ShowValues();
  ApplyVolumes();
}

void SettingsPanel::SetMusicVolume(float value) {
  musicVolume = static_cast<int>(std::lround(value));
  volumesChanged = true;
  ShowValues();
  ApplyVolumes();
}

void SettingsPanel::SetFullscreen(bool on) {
  scene().app().fullscreen = on;
  // Unlike the volumes this is stored at once: a switch gives one event, not one per frame of a
  // drag.
  GameSettings::Fullscreen(on);
  Click();
}

void SettingsPanel::Click() { audio::AudioSystem::Of(scene()).PlayEffect(clickSound); }

// The controls show the values as they are now: the window mode may have changed by F11
// and the haptics choice on the HUD's switch since the panel was last open.
void SettingsPanel::ShowValues() {
  // The setters must not notify: a notifying one would come back through SetEffectsVolume or
  // SetMusicVolume, which call this method again and mark the volumes as changed.
  if (Slider* s = effectsVolumeSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(effectsVolume));
  if (Slider* s = musicVolumeSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(musicVolume));
  if (Label* l = effectsVolumeLabel.Get()) l->SetText(std::to_string(effectsVolume));
  if (Label* l = musicVolumeLabel.Get()) l->SetText(std::to_string(musicVolume));
  if (Toggle* t = fullscreenToggle.Get()) t->SetIsOnWithoutNotify(scene().app().fullscreen);
  if (Toggle* t = hapticsToggle.Get()) t->SetIsOnWithoutNotify(HapticFeedbackService::HapticsEnabledByUser());
}

void SettingsPanel::ApplyVolumes() {
  audio::AudioSystem& sound = audio::AudioSystem::Of(scene());
  sound.SetVolume(audio::AudioChannel::Effects, GameSettings::Gain(effectsVolume));
  sound.SetVolume(audio::AudioChannel::Music, GameSettings::Gain(musicVolume));
}

// A drag moves a slider every frame; the preference file is written once, when done.
void SettingsPanel::StoreVolumes() {
  // The flag lets Close and a later OnDisable both call this with a single write.
  if (!volumesChanged) return;
  volumesChanged = false;
  GameSettings::EffectsVolume(effectsVolume);
  GameSettings::MusicVolume(musicVolume);
}

void SettingsPanel::Unpause() {
  // If the clock was already stopped when Open ran, pausedByPanel stayed false and that other
  // pause outlives the panel.
  if (!pausedByPanel) return;
  pausedByPanel = false;
  scene().time().SetPaused(false);
}

void SettingsPanel::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // The handlers capture this object, so they must be off the controls before it goes. A control
  // destroyed earlier gives a null reference and is skipped.
  const CallbackKey key = CallbackKey::Tag(this);
  if (Button* b = resumeButton.Get()) b->onClick.Remove(key);
  if (Button* b = quitButton.Get()) b->onClick.Remove(key);
  if (Slider* s = effectsVolumeSlider.Get()) s->onValueChanged.Remove(key);
  if (Slider* s = musicVolumeSlider.Get()) s->onValueChanged.Remove(key);
  if (Toggle* t = fullscreenToggle.Get()) t->onValueChanged.Remove(key);
}

}  // namespace shelter::game
