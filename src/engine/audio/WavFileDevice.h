#pragma once
// A device that streams the mixed sound into a 16-bit stereo WAV file as it is written
// (--record-audio), so a long run never holds its sound in memory. The header's sizes are
// filled in by Close (or the destructor). Writing allocates nothing.
#include "engine/audio/AudioDevice.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace shelter::audio {

class WavFileDevice final : public IAudioDevice {
 public:
  explicit WavFileDevice(const std::filesystem::path& path);
  ~WavFileDevice() override;
  WavFileDevice(const WavFileDevice&) = delete;
  WavFileDevice& operator=(const WavFileDevice&) = delete;

  // False when the file could not be opened or a write failed.
  bool ok() const { return file_ != nullptr && !failed_; }
  std::uint64_t frames() const { return frames_; }

  void ClipStarted(const SoundClip&, AudioChannel) override {}
  void Write(std::span<const float> stereo) override;
  // Completes the header and closes the file; false when anything failed.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t frames_ = 0;
  bool failed_ = false;
  std::array<std::int16_t, 2048> buffer_{};
};

// Hands everything to each of a few devices (the desktop's speakers, a recording, a
// test's). Adding allocates; writing does not.
class AudioDeviceList final : public IAudioDevice {
 public:
  // Null is skipped.
  void Add(IAudioDevice* device) {
    if (device) devices_.push_back(device);
  }
  bool empty() const { return devices_.empty(); }
  // The one device when there is only one, so nothing sits between it and the mixer.
  IAudioDevice* Single() { return devices_.size() == 1 ? devices_.front() : nullptr; }
  void ClipStarted(const SoundClip& clip, AudioChannel channel) override {
    for (IAudioDevice* d : devices_) d->ClipStarted(clip, channel);
  }
  void Write(std::span<const float> stereo) override {
    for (IAudioDevice* d : devices_) d->Write(stereo);
  }

 private:
  std::vector<IAudioDevice*> devices_;
};

}  // namespace shelter::audio
