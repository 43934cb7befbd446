#pragma once
// The settings panel: Escape (or the HUD's settings button) opens it, Escape again or its
// resume button closes it. While it is open the game is paused: the game clock stands
// still, so the hero, junk, tweens and timers wait, and only the UI answers.
//
// Its controls: the effects and music volumes (sliders in whole percent), haptics (the
// same choice as the HUD's switch; a VibrationControlToggle next to the toggle keeps it),
// fullscreen (the desktop window follows; a headless run only keeps the choice) and quit,
// which ends the game through the normal quit path, so it saves. The volumes and the
// window mode are read from the preferences when the panel wakes and applied at once (the
// volumes to the scene's mixer channels); a moved slider is heard at once and stored
// when the panel closes or the game quits.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace shelter {
class Button;
class GameObject;
class Label;
class Slider;
class Toggle;
}  // namespace shelter

namespace shelter::game {

class SettingsPanel final : public Component {
 public:
  static constexpr std::string_view kOpenedLine = "Settings opened; the game is paused";
  static constexpr std::string_view kClosedLine = "Settings closed; the game goes on";
  static constexpr std::string_view kQuitLine = "Quit from the settings";

  // Editor-set. The panel's shown part: inactive while the panel is closed.
  WeakRef<GameObject> panel;
  WeakRef<Button> resumeButton;
  WeakRef<Slider> effectsVolumeSlider;
  WeakRef<Label> effectsVolumeLabel;
  WeakRef<Slider> musicVolumeSlider;
  WeakRef<Label> musicVolumeLabel;
  WeakRef<Toggle> hapticsToggle;
  WeakRef<Toggle> fullscreenToggle;
  WeakRef<Button> quitButton;
  // Heard when the panel opens or closes, the window mode is switched and on quit.
  audio::SoundEffect clickSound;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsOpen() const;
  void Open();
  void Close();
  void OpenOrClose();
  // Stores what changed and asks the application to quit.
  void Quit();

  int EffectsVolume() const { return effectsVolume; }
  int MusicVolume() const { return musicVolume; }

 private:
  void SetEffectsVolume(float value);
  void SetMusicVolume(float value);
  void SetFullscreen(bool on);
  void ShowValues();
  void ApplyVolumes();
  void Click();
  void StoreVolumes();
  void Unpause();
  void Unsubscribe();

  int effectsVolume = 0;
  int musicVolume = 0;
  bool volumesChanged = false;
  bool pausedByPanel = false;
  bool subscribed = false;
};

}  // namespace shelter::game
