/*
 * Reads and writes the settings straight in the preference store and keeps no copy, so each read
 * sees what was last stored. Both volumes go through ReadVolume and WriteVolume and differ only in
 * key and default. A read tests for a missing key, then a value that is no integer, then the
 * range.
 */
#include "game/settings/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <algorithm>

namespace shelter::game {

int GameSettings::EffectsVolume() { return ReadVolume(kEffectsVolumeKey, kDefaultEffectsVolume); }
int GameSettings::MusicVolume() { return ReadVolume(kMusicVolumeKey, kDefaultMusicVolume); }
void GameSettings::EffectsVolume(int percent) { WriteVolume(kEffectsVolumeKey, percent); }
void GameSettings::MusicVolume(int percent) { WriteVolume(kMusicVolumeKey, percent); }

bool GameSettings::Fullscreen() {
  const Preferences& preferences = Preferences::Current();
  // A missing key is no damage: it skips the warning and gets kOff from the read below.
  if (preferences.HasKey(kFullscreenKey) && !preferences.HasInt(kFullscreenKey)) {
    Log::Warningf("Preference \"{}\" holds \"{}\", not 1 or -1; the game runs in a window", kFullscreenKey,
                  preferences.GetString(kFullscreenKey));
    return false;
  }
  return preferences.GetInt(kFullscreenKey, kOff) > 0;
}

void GameSettings::Fullscreen(bool fullscreen) { Preferences::Current().SetInt(kFullscreenKey, fullscreen ? kOn : kOff); }

// The cast comes before the division to keep the fraction: 70 gives 0.7, where whole-number
// division would give 0. The clamp turns 150 into 1.
float GameSettings::Gain(int percent) { return static_cast<float>(std::clamp(percent, 0, kMaxVolume)) / kMaxVolume; }

int GameSettings::ReadVolume(std::string_view key, int defaultValue) {
  const Preferences& preferences = Preferences::Current();
  if (!preferences.HasKey(key)) return defaultValue;
  if (!preferences.HasInt(key)) {
    Log::Warningf("Preference \"{}\" holds \"{}\", not a volume from 0 to {}; the default {} is used", key,
                  preferences.GetString(key), kMaxVolume, defaultValue);
    return defaultValue;
  }
  const int stored = preferences.GetInt(key, defaultValue);
  // A value out of range falls back to the default, not to the nearest bound: a stored music
  // volume of 150 reads as 70, not 100.
  if (stored < 0 || stored > kMaxVolume) {
    Log::Warningf("Preference \"{}\" holds {}, not a volume from 0 to {}; the default {} is used", key, stored,
                  kMaxVolume, defaultValue);
    return defaultValue;
  }
  return stored;
}

void GameSettings::WriteVolume(std::string_view key, int percent) {
  Preferences::Current().SetInt(key, std::clamp(percent, 0, kMaxVolume));
}

}  // namespace shelter::game
