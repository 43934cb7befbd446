#pragma once
// The player's settings that live in the preference store next to "haptics": the two
// volumes, in whole percent from 0 to 100, and the window mode. A static helper reached by
// name, like the haptics service. A value missing from the store reads as its default; a
// damaged one (not a whole number, or out of its range) reads as the default too, with a
// warning in the log, and is left in the store until the player changes the setting.
#include <string_view>

namespace shelter::game {

class GameSettings {
 public:
  static constexpr std::string_view kEffectsVolumeKey = "effectsVolume";
  static constexpr std::string_view kMusicVolumeKey = "musicVolume";
  static constexpr std::string_view kFullscreenKey = "fullscreen";
  static constexpr int kDefaultEffectsVolume = 100;
  static constexpr int kDefaultMusicVolume = 70;
  static constexpr int kMaxVolume = 100;
  // The window mode is stored like the haptics choice: 1 on, -1 off.
  static constexpr int kOn = 1;
  static constexpr int kOff = -1;

  GameSettings() = delete;

  static int EffectsVolume();
  static int MusicVolume();
  // Clamped into 0 to 100 before it is stored.
  static void EffectsVolume(int percent);
  static void MusicVolume(int percent);

  // Missing: windowed. Any value greater than 0 means fullscreen.
  static bool Fullscreen();
  static void Fullscreen(bool fullscreen);

  // A percentage as the mixer's gain: 0 to 1.
  static float Gain(int percent);

 private:
  static int ReadVolume(std::string_view key, int defaultValue);
  static void WriteVolume(std::string_view key, int percent);
};

}  // namespace shelter::game
