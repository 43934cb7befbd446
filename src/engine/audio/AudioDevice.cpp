#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace shelter::audio {

void RecordingAudioDevice::ClipStarted(const SoundClip& clip, AudioChannel channel) {
  started_.push_back(Started{clip.name, channel, frames()});
}

void RecordingAudioDevice::Write(std::span<const float> stereo) {
  samples_.insert(samples_.end(), stereo.begin(), stereo.end());
}

std::size_t RecordingAudioDevice::StartCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(started_.begin(), started_.end(), [&](const Started& s) { return s.clip == clip; }));
}

void RecordingAudioDevice::Clear() {
  started_.clear();
  samples_.clear();
}

}  // namespace shelter::audio
