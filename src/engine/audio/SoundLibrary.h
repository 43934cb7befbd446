#pragma once
// Sounds shared by name. A library component holds the game's sounds, each made when the
// scene loads from an entry of its "sounds" list: a synthesiser recipe written out as data,
// a shared recipe of the sound presets (the text resource "sound_presets"), or a WAV file
// (16-bit PCM) next to the file that names it. Components then name a sound in a SoundEffect field ("hitSound":
// "axe_chop"). The entry formats are in docs/audio.md.
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class Scene;

namespace audio {

// A clip of a library and the entry it was made from (what a file writes back).
struct SoundAsset : SoundClip {
  nlohmann::json source;
};

// Makes the sound an entry describes; `folder` is where relative WAV paths start. Throws
// std::invalid_argument naming the member at fault. Made sounds are kept for the process,
// by entry (up to 128 MB of them), so loading a scene again (tests, templates) does not
// synthesise them again.
std::shared_ptr<const SoundAsset> MakeSound(const nlohmann::json& entry, const std::filesystem::path& folder);

class SoundLibrary final : public Component {
 public:
  SoundLibrary();
  ~SoundLibrary() override;
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  std::vector<std::shared_ptr<const SoundAsset>> sounds;

  std::shared_ptr<const SoundAsset> Find(std::string_view name) const;
  // The first sound of that name in any library of the scene (hierarchy order), inactive
  // ones included; constant time through the scene's index of libraries.
  static std::shared_ptr<const SoundAsset> FindIn(const Scene& scene, std::string_view name);
};

}  // namespace audio
}  // namespace shelter
