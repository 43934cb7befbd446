/*
 * Keeps clips by name, each in an allocation of its own, so a clip's address stays the same as the
 * map grows.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>

namespace shelter::audio {

const SoundClip& ClipLibrary::Add(SoundClip clip) {
  // Copied before the clip is moved from, which would take the name with it.
  std::string key = clip.name;
  auto& slot = clips_[std::move(key)];
  // Replacing keeps the address stable, so voices already playing the clip stay valid.
  if (slot) {
    *slot = std::move(clip);
  } else {
    slot = std::make_unique<SoundClip>(std::move(clip));
  }
  return *slot;
}

const SoundClip* ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string_view> ClipLibrary::Names() const {
  std::vector<std::string_view> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  // The map has no set order, so sorting gives callers a stable list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace shelter::audio
