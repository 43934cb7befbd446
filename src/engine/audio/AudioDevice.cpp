/*
 * Logs what the mixer sends it: a clip start is stamped with the count of stereo frames written so
 * far, so its time follows from the sound written before it and not from a clock.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace shelter::audio {

void RecordingAudioDevice::ClipStarted(const SoundClip& clip, AudioChannel channel) {
  started_.push_back(Started{clip.name, channel, frames()});
}

void RecordingAudioDevice::Write(std::span<const float> stereo) {
  if (keepSamples) samples_.insert(samples_.end(), stereo.begin(), stereo.end());
  // Counted even when the samples are dropped, since the start stamps rest on it; 2048 floats add
  // 1024 frames.
  frames_ += stereo.size() / 2;
}

std::vector<std::string> RecordingAudioDevice::StartedBetween(double from, double to) const {
  std::vector<std::string> clips;
  for (const Started& s : started_)
    if (s.seconds() >= from && s.seconds() < to) clips.push_back(s.clip);
  return clips;
}

std::size_t RecordingAudioDevice::StartCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(started_.begin(), started_.end(), [&](const Started& s) { return s.clip == clip; }));
}

void RecordingAudioDevice::Clear() {
  started_.clear();
  samples_.clear();
  frames_ = 0;
}

}  // namespace shelter::audio
