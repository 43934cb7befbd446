#pragma once
// A sound clip: mono float samples at the mixer's rate, and the name scene data uses for
// it. The clip library owns the clips; the mixer plays them by reference, so a clip must
// outlive every voice that plays it (the library lives as long as the mixer).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shelter::audio {

inline constexpr int kSampleRate = 48000;

struct SoundClip {
  std::string name;
  std::vector<float> samples;  // mono, kSampleRate per second, in [-1, 1]

  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
};

// Clips by name. Lookups are constant time and allocate nothing (heterogeneous find), so
// game code may look a clip up when a moment happens.
class ClipLibrary {
 public:
  // Adds or replaces a clip; returns the stored one.
  const SoundClip& Add(SoundClip clip);
  const SoundClip* Find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  std::vector<std::string_view> Names() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<SoundClip>, Hash, std::equal_to<>> clips_;
};

}  // namespace shelter::audio
