/*
 * Carries stereo frames between two threads without locks, and works out how far ahead the ring
 * should be filled. Each side advances only its own counter and reads the other's, so there must
 * be just one pushing and one popping thread. The counters grow without wrapping to the capacity;
 * a mask turns them into slots.
 */
#include "app/desktop/AudioRing.h"

#include <algorithm>
#include <cmath>

namespace shelter::app {
namespace {

std::size_t PowerOfTwoAtLeast(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

}  // namespace

// At least 2 frames, then rounded up: 1000 gives 1024 frames, 2048 floats and a mask of 1023.
// `mask_` reads the size of `frames_`, so `frames_` must stay declared first.
AudioRing::AudioRing(std::size_t capacityFrames)
    : frames_(PowerOfTwoAtLeast(std::max<std::size_t>(capacityFrames, 2)) * 2, 0.f),
      mask_(frames_.size() / 2 - 1) {}

std::size_t AudioRing::size() const {
  return static_cast<std::size_t>(written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire));
}

std::size_t AudioRing::Push(std::span<const float> stereo) {
  const std::uint64_t written = written_.load(std::memory_order_relaxed);
  // Acquire: the consumer is done with every frame before `read`.
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  // With capacity 1024, 1030 written and 10 read, 1020 frames wait and 4 fit; the rest of the
  // input is not taken.
  const std::size_t room = capacity() - static_cast<std::size_t>(written - read);
  const std::size_t n = std::min(room, stereo.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    // Frame 1030 lands in slot 1030 & 1023 = 6, which works only for a power of two.
    const std::size_t at = static_cast<std::size_t>(written + i) & mask_;
    frames_[2 * at] = stereo[2 * i];
    frames_[2 * at + 1] = stereo[2 * i + 1];
  }
  // Release: the frames are in place before the consumer sees them counted.
  written_.store(written + n, std::memory_order_release);
  return n;
}

std::size_t AudioRing::Pop(std::span<float> stereo) {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  const std::size_t wanted = stereo.size() / 2;
  const std::size_t n = std::min(wanted, static_cast<std::size_t>(written - read));
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = static_cast<std::size_t>(read + i) & mask_;
    stereo[2 * i] = frames_[2 * at];
    stereo[2 * i + 1] = frames_[2 * at + 1];
  }
  std::fill(stereo.begin() + static_cast<std::ptrdiff_t>(2 * n), stereo.end(), 0.f);
  // Released after the copy, so the producer cannot overwrite slots still being read.
  read_.store(read + n, std::memory_order_release);
  if (n < wanted) underruns_.fetch_add(1, std::memory_order_relaxed);
  return n;
}

AudioFeeder::AudioFeeder(AudioRing& ring, std::size_t deviceFrames, std::size_t minimumFrames)
    : ring_(ring), deviceFrames_(deviceFrames), minimumFrames_(minimumFrames) {}

std::size_t AudioFeeder::TargetFrames(double frameSeconds) const {
  // A non-finite time would make the cast to an integer undefined; it counts as 0, and a long
  // stall as at most one second.
  const double frame = std::isfinite(frameSeconds) ? std::clamp(frameSeconds, 0.0, 1.0) : 0.0;
  const auto ahead = static_cast<std::size_t>(std::ceil(frame * audio::kSampleRate)) + deviceFrames_;
  return std::min(std::max(ahead, minimumFrames_), ring_.capacity());
}

std::size_t AudioFeeder::FramesWanted(double frameSeconds) const {
  const std::size_t target = TargetFrames(frameSeconds);
  const std::size_t filled = ring_.size();
  // Tested first because the unsigned difference would wrap when the ring is fuller than the
  // target.
  return filled >= target ? 0 : target - filled;
}

}  // namespace shelter::app
