#pragma once
// What a component holds to name the sound of one of its moments: a sound of a library,
// its volume, and whether it sounds from where it happens (panned and faded by the
// distance to the listener) or everywhere alike (UI, music). A scene file writes the name
// alone ("hitSound": "axe_chop") or an object ({"clip": "coin", "volume": 0.6,
// "positional": false}); null or a missing field is silence. Play it with
// AudioSystem::PlayEffect.
#include "engine/audio/SoundLibrary.h"

#include <memory>

namespace shelter::audio {

// Seconds over which one music gives way to the next (AudioSystem::PlayMusic).
inline constexpr float kDefaultMusicFade = 1.f;

struct SoundEffect {
  std::shared_ptr<const SoundAsset> clip;  // null: the moment is silent
  float volume = 1.f;
  bool positional = true;

  explicit operator bool() const { return clip != nullptr; }
};

}  // namespace shelter::audio
