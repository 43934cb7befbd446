#pragma once
// The hand-over of mixed sound from the main thread to SDL's audio thread: a single-producer
// single-consumer ring of stereo frames, lock-free, allocated once. The main thread mixes
// into it each frame (AudioFeeder); the device's callback takes what it needs and plays
// silence for whatever is missing, so a long frame is a short gap, never a stall.
#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace shelter::app {

class AudioRing {
 public:
  // Room for `capacityFrames` stereo frames, rounded up to a power of two.
  explicit AudioRing(std::size_t capacityFrames);

  // Main thread: appends as many whole frames of `stereo` as fit; returns the frames taken.
  std::size_t Push(std::span<const float> stereo);
  // Audio thread: fills `stereo` with the oldest frames, silence after the last one;
  // returns the frames that were real sound.
  std::size_t Pop(std::span<float> stereo);

  // Frames waiting to be played (a snapshot when read from the other thread).
  std::size_t size() const;
  std::size_t capacity() const { return mask_ + 1; }
  // Callbacks that found less than they needed.
  std::uint64_t underruns() const { return underruns_.load(std::memory_order_relaxed); }

 private:
  std::vector<float> frames_;  // interleaved, 2 floats per frame
  std::size_t mask_;
  // Counted in frames, never wrapped: their difference is the fill.
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
  std::atomic<std::uint64_t> underruns_{0};
};

// The desktop's audio device as the mixer sees it: what the mixer writes goes into the
// ring, and each frame the front end asks how much to mix to keep the ring filled a little
// ahead of the device: enough for the frame just gone (the next is likely as long) and one
// device buffer more, at least `minimumFrames`.
class AudioFeeder final : public audio::IAudioDevice {
 public:
  AudioFeeder(AudioRing& ring, std::size_t deviceFrames, std::size_t minimumFrames);

  void ClipStarted(const audio::SoundClip&, audio::AudioChannel) override {}
  void Write(std::span<const float> stereo) override { ring_.Push(stereo); }

  // The device's buffer, once it says what it took.
  void SetDeviceFrames(std::size_t frames) { deviceFrames_ = frames; }
  // The fill to keep after a frame of `frameSeconds`, and the frames to mix now to reach it.
  std::size_t TargetFrames(double frameSeconds) const;
  std::size_t FramesWanted(double frameSeconds) const;

 private:
  AudioRing& ring_;
  std::size_t deviceFrames_;
  std::size_t minimumFrames_;
};

}  // namespace shelter::app
