// The hand-over of mixed sound to SDL's audio thread: frames come out in order and whole,
// a short ring refuses rather than overwrites, a starved callback plays silence, and the
// feeder keeps the ring just ahead of the device.
#include "app/desktop/AudioRing.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace shelter::app {
namespace {

std::vector<float> Frames(std::size_t first, std::size_t count) {
  std::vector<float> out;
  for (std::size_t i = first; i < first + count; ++i) out.insert(out.end(), {float(i), -float(i)});
  return out;
}

TEST(AudioRing, WrapsAroundRefusesWhatDoesNotFitAndPadsAStarvedReadWithSilence) {
  AudioRing ring(6);  // rounded up to 8 frames
  ASSERT_EQ(ring.capacity(), 8u);
  EXPECT_EQ(ring.Push(Frames(0, 5)), 5u);
  std::vector<float> out(2 * 3);
  EXPECT_EQ(ring.Pop(out), 3u);
  EXPECT_EQ(out, Frames(0, 3));
  // 2 left, room for 6: the last frame offered is refused, nothing old is overwritten.
  EXPECT_EQ(ring.Push(Frames(5, 7)), 6u);
  EXPECT_EQ(ring.size(), 8u);
  EXPECT_EQ(ring.Push(Frames(99, 1)), 0u);
  out.assign(2 * 8, 7.f);
  EXPECT_EQ(ring.Pop(out), 8u);
  EXPECT_EQ(out, Frames(3, 8));  // across the wrap, in order
  EXPECT_EQ(ring.underruns(), 0u);

  ring.Push(Frames(20, 1));
  out.assign(2 * 4, 7.f);
  EXPECT_EQ(ring.Pop(out), 1u);
  EXPECT_EQ(out, (std::vector<float>{20.f, -20.f, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ring.underruns(), 1u);
}

TEST(AudioRing, AProducerAndAConsumerThreadHandOverEveryFrameInOrder) {
  AudioRing ring(256);
  constexpr std::size_t kTotal = 200000;
  std::atomic<bool> wrong{false};
  std::thread consumer([&] {
    std::vector<float> block(2 * 97);
    std::size_t next = 0;
    while (next < kTotal) {
      const std::size_t n = ring.Pop(block);
      for (std::size_t i = 0; i < n; ++i, ++next)
        if (block[2 * i] != float(next) || block[2 * i + 1] != -float(next)) wrong = true;
    }
  });
  std::size_t sent = 0;
  while (sent < kTotal) {
    const std::vector<float> chunk = Frames(sent, std::min<std::size_t>(61, kTotal - sent));
    sent += ring.Push(chunk);
  }
  consumer.join();
  EXPECT_FALSE(wrong);
  EXPECT_EQ(ring.size(), 0u);
}

TEST(AudioFeeder, KeepsTheRingAFrameAndADeviceBufferAhead) {
  AudioRing ring(16384);
  AudioFeeder feeder(ring, 512, 2048);
  struct Case {
    double frameSeconds;
    std::size_t target;
  };
  const Case cases[] = {
      {1.0 / 60, 2048},   // 800 + 512 is under the minimum
      {0.05, 2912},       // 2400 + 512
      {0.25, 12512},
      {5.0, 16384},       // a stall: no more than the ring holds
      {-1.0, 2048},
  };
  for (const Case& c : cases) EXPECT_EQ(feeder.TargetFrames(c.frameSeconds), c.target) << c.frameSeconds;

  // Through the mixer: each frame tops the ring up to the target, whatever the device took.
  audio::Mixer mixer;
  const audio::SoundClip tone{"tone", std::vector<float>(48000, 0.5f)};
  mixer.Play(tone, {.pan = -1.f});
  mixer.SetDevice(&feeder);
  std::vector<float> device(2 * 512);
  for (int frame = 0; frame < 20; ++frame) {
    mixer.Pump(feeder.FramesWanted(0.05));
    EXPECT_EQ(ring.size(), 2912u);
    for (int calls = 0; calls < frame % 5; ++calls) ring.Pop(device);
  }
  EXPECT_NEAR(device[0], 0.5f, 1e-5f);  // the sound itself reached the device
  EXPECT_EQ(ring.underruns(), 0u);
}

}  // namespace
}  // namespace shelter::app
