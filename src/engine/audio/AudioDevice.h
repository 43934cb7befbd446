#pragma once
// Where the mixed sound goes. The mixer tells its device which clips start and hands it
// each mixed block (interleaved stereo floats). Headless runs use the null device; tests
// use the recording device; the desktop front end installs one that plays through SDL.
#include "engine/audio/SoundClip.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace shelter::audio {

enum class AudioChannel : unsigned char { Effects = 0, Music = 1 };
inline constexpr int kChannelCount = 2;

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  virtual void ClipStarted(const SoundClip& clip, AudioChannel channel) = 0;
  // Interleaved left/right samples, kSampleRate frames per second.
  virtual void Write(std::span<const float> stereo) = 0;
};

class NullAudioDevice final : public IAudioDevice {
 public:
  void ClipStarted(const SoundClip&, AudioChannel) override {}
  void Write(std::span<const float>) override {}
};

// Keeps every started clip in order and everything written, for tests and for
// --record-audio. Recording allocates; it is not for the steady frame of a shipped game.
class RecordingAudioDevice final : public IAudioDevice {
 public:
  struct Started {
    std::string clip;
    AudioChannel channel;
    std::size_t frame;  // stereo frames written before the clip started
    // The same as seconds of the sound's timeline (headless: the frame's start time).
    double seconds() const { return static_cast<double>(frame) / kSampleRate; }
  };

  // False keeps only the count of frames written, for long runs that ask which clips
  // started and when, not for the sound itself.
  bool keepSamples = true;

  void ClipStarted(const SoundClip& clip, AudioChannel channel) override;
  void Write(std::span<const float> stereo) override;

  const std::vector<Started>& started() const { return started_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frames() const { return frames_; }
  // How many times the named clip started.
  std::size_t StartCount(std::string_view clip) const;
  // The clips started in [from, to) seconds of the timeline, in order.
  std::vector<std::string> StartedBetween(double from, double to) const;
  void Clear();

 private:
  std::vector<Started> started_;
  std::vector<float> samples_;
  std::size_t frames_ = 0;
};

}  // namespace shelter::audio
