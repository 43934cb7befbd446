/*
 * Plays clips of known samples through a Mixer and checks the stereo it produces, frame by frame
 * or as energy per side. Samples are interleaved, so frame n has its left sample at 2 * n and its
 * right at 2 * n + 1. A Mixer either mixes into a buffer through MixFrames or is pumped, which
 * writes to the RecordingAudioDevice set on it; that device also lists the voices started. The
 * last test covers ClipLibrary, which keeps clips by name.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace shelter::audio {
namespace {

SoundClip Constant(const char* name, std::size_t frames, float value = 0.5f) {
  return SoundClip{name, std::vector<float>(frames, value)};
}

struct Energy {
  double left = 0;
  double right = 0;
};

// Sums squares without dividing by the length, so energies compare only between runs of equal
// frame count. The i + 1 bound also copes with an empty buffer.
Energy EnergyOf(const std::vector<float>& stereo) {
  Energy e;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    e.left += double(stereo[i]) * stereo[i];
    e.right += double(stereo[i + 1]) * stereo[i + 1];
  }
  return e;
}

// The buffer starts as zeros and its size alone tells Mix how many frames to make, two floats to a
// frame.
std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.Mix(out);
  return out;
}

TEST(Mixer, OneShotsSumAndEndWhileLoopsWrapAround) {
  const SoundClip shortClip = Constant("short", 100, 0.25f);
  const SoundClip loopClip = SoundClip{"loop", {0.1f, 0.2f, 0.3f}};
  Mixer mixer;
  RecordingAudioDevice device;
  mixer.SetDevice(&device);
  // Hard left leaves the level unscaled, so the two copies add to 0.25 + 0.25 = 0.5; the loop goes
  // hard right to be read apart from them.
  const VoiceHandle once = mixer.Play(shortClip, {.pan = -1.f});
  const VoiceHandle twice = mixer.Play(shortClip, {.pan = -1.f});
  const VoiceHandle loop = mixer.Play(loopClip, {.channel = AudioChannel::Music, .pan = 1.f, .loop = true});

  const std::vector<float> out = MixFrames(mixer, 150);
  // Two copies of the one-shot add on the left for 100 frames, then stop.
  EXPECT_NEAR(out[0], 0.5f, 1e-5f);
  EXPECT_NEAR(out[2 * 99], 0.5f, 1e-5f);
  EXPECT_NEAR(out[2 * 100], 0.f, 1e-6f);
  // The loop plays on the right and wraps: frame 149 is sample 149 % 3 = 2.
  EXPECT_NEAR(out[2 * 4 + 1], 0.2f, 1e-5f);
  EXPECT_NEAR(out[2 * 149 + 1], 0.3f, 1e-5f);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_FALSE(mixer.IsPlaying(twice));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_EQ(mixer.activeVoices(), 1u);

  mixer.Stop(loop);
  EXPECT_EQ(mixer.activeVoices(), 0u);
  for (float s : MixFrames(mixer, 10)) EXPECT_EQ(s, 0.f);

  ASSERT_EQ(device.started().size(), 3u);
  EXPECT_EQ(device.started()[0].clip, "short");
  EXPECT_EQ(device.started()[2].clip, "loop");
  EXPECT_EQ(device.started()[2].channel, AudioChannel::Music);
}

TEST(Mixer, StaleHandleDoesNotStopTheVoiceThatReusedItsSlot) {
  const SoundClip clip = Constant("c", 10);
  // With a single slot the second Play must reuse it: 20 frames outlast the 10-frame clip and free
  // the voice. The old handle then points at the same slot, so its generation has to tell the two
  // apart.
  Mixer mixer(1);
  const VoiceHandle first = mixer.Play(clip);
  MixFrames(mixer, 20);
  const VoiceHandle second = mixer.Play(clip);
  ASSERT_TRUE(second.valid());
  mixer.Stop(first);
  EXPECT_TRUE(mixer.IsPlaying(second));
}

TEST(Mixer, VolumesScaleTheOutput) {
  struct Case {
    float effects, music, master, voice;
    AudioChannel channel;
    float expected;
  };
  // Expected is 0.5 times the volumes of the voice's own channel, the master and the voice: the
  // fifth row gives 0.5 * 1 * 0.5 * 0.5 = 0.125, and the third stays at 0.5 because the halved
  // effects volume does not touch music.
  const Case cases[] = {
      {1.f, 1.f, 1.f, 1.f, AudioChannel::Effects, 0.5f},
      {0.5f, 1.f, 1.f, 1.f, AudioChannel::Effects, 0.25f},
      {0.5f, 1.f, 1.f, 1.f, AudioChannel::Music, 0.5f},
      {1.f, 0.2f, 1.f, 1.f, AudioChannel::Music, 0.1f},
      {1.f, 1.f, 0.5f, 0.5f, AudioChannel::Effects, 0.125f},
      {0.f, 1.f, 1.f, 1.f, AudioChannel::Effects, 0.f},
      {1.f, 1.f, 3.f, 1.f, AudioChannel::Effects, 0.5f},  // clamped to 1
  };
  const SoundClip clip = Constant("c", 64);
  for (const Case& c : cases) {
    Mixer mixer;
    mixer.SetChannelVolume(AudioChannel::Effects, c.effects);
    mixer.SetChannelVolume(AudioChannel::Music, c.music);
    mixer.SetMasterVolume(c.master);
    // Hard left keeps the centre's equal-power factor, about 0.707, out of the expected level.
    mixer.Play(clip, {.channel = c.channel, .volume = c.voice, .pan = -1.f});
    const std::vector<float> out = MixFrames(mixer, 8);
    EXPECT_NEAR(out[0], c.expected, 1e-5f) << c.effects << " " << c.music << " " << c.master << " " << c.voice;
    EXPECT_NEAR(out[1], 0.f, 1e-5f);
  }
}

TEST(Mixer, PanAndListenerOrientationMoveEnergyBetweenSides) {
  const SoundClip clip = Constant("c", 256);
  struct Case {
    float pan;
    bool positional;
    glm::vec3 source;
    glm::vec3 forward;
    int side;  // -1 left louder, 0 equal, 1 right louder
  };
  const Case cases[] = {
      {0.f, false, {}, {0, 0, 1}, 0},
      {-0.7f, false, {}, {0, 0, 1}, -1},
      {0.7f, false, {}, {0, 0, 1}, 1},
      {0.f, true, {2, 0, 0}, {0, 0, 1}, 1},    // +x is right of a listener facing +z, as on screen
      {0.f, true, {-2, 0, 0}, {0, 0, 1}, -1},
      {0.f, true, {2, 0, 0}, {0, 0, -1}, -1},  // turned round, the same source is on the left
      {0.f, true, {0, 0, 2}, {0, 0, 1}, 0},    // straight ahead
  };
  for (const Case& c : cases) {
    Mixer mixer;
    mixer.SetListener({.position = {0, 0, 0}, .forward = c.forward, .up = {0, 1, 0}});
    mixer.Play(clip, {.pan = c.pan, .positional = c.positional, .position = c.source});
    const Energy e = EnergyOf(MixFrames(mixer, 128));
    ASSERT_GT(e.left + e.right, 0.0);
    // Runs from -1, all left, to 1, all right; the assertion above keeps the divisor from being
    // zero. Times side, a value over 0.5 means that the louder side holds more than three quarters
    // of the energy.
    const double balance = (e.right - e.left) / (e.right + e.left);
    if (c.side == 0) {
      EXPECT_NEAR(balance, 0.0, 1e-3) << c.pan;
    } else {
      EXPECT_GT(balance * c.side, 0.5) << c.pan << " " << c.source.x;
    }
  }
}

TEST(Mixer, DistanceFadesToSilence) {
  const SoundClip clip = Constant("c", 256);
  Mixer mixer;
  mixer.SetAttenuation({.minDistance = 2.f, .maxDistance = 20.f});
  double previous = 1e9;
  for (float distance : {0.5f, 2.f, 5.f, 10.f, 19.f}) {
    mixer.SetListener({.position = {0, 0, distance}});
    mixer.Play(clip, {.positional = true, .position = {0, 0, 0}});
    const Energy e = EnergyOf(MixFrames(mixer, 64));
    // Without this the voices of earlier passes would add to the energy, as the 256-frame clip
    // outlasts a pass.
    mixer.StopAll();
    if (distance <= 2.f) {
      // 64 frames of 0.5 * 0.5; adding both sides makes the sum independent of the pan.
      EXPECT_NEAR(e.left + e.right, 64 * 0.25, 1e-3) << distance;  // full volume inside
    } else {
      EXPECT_LT(e.left + e.right, previous) << distance;
    }
    previous = e.left + e.right;
  }
  mixer.SetListener({.position = {0, 0, 25.f}});
  const VoiceHandle far = mixer.Play(clip, {.positional = true, .position = {0, 0, 0}});
  const Energy silent = EnergyOf(MixFrames(mixer, 64));
  EXPECT_EQ(silent.left + silent.right, 0.0);
  // Coming closer brings it back while it still plays.
  mixer.SetVoicePosition(far, {0, 0, 24.f});
  // The voice is now 1 from the listener and has played 64 of its 256 frames.
  EXPECT_GT(EnergyOf(MixFrames(mixer, 64)).left, 0.0);
}

TEST(Mixer, FullPoolRefusesPolitelyAndFreedVoicesAreReused) {
  const SoundClip clip = Constant("c", 32);
  Mixer mixer(4);
  RecordingAudioDevice device;
  mixer.SetDevice(&device);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(mixer.Play(clip).valid());
  const VoiceHandle refused = mixer.Play(clip);
  EXPECT_FALSE(refused.valid());
  EXPECT_FALSE(mixer.IsPlaying(refused));
  mixer.Stop(refused);  // harmless
  EXPECT_EQ(mixer.refusedCount(), 1u);
  EXPECT_EQ(mixer.activeVoices(), 4u);
  EXPECT_EQ(device.started().size(), 4u);  // a refused sound is not reported as started

  // Exactly the clip's length: the voices are free by the end of this mix, not one mix later.
  MixFrames(mixer, 32);
  EXPECT_EQ(mixer.activeVoices(), 0u);
  EXPECT_TRUE(mixer.Play(clip).valid());
  EXPECT_EQ(mixer.voiceCount(), 4u);
}

TEST(Mixer, MuteSilencesButKeepsTime) {
  const SoundClip clip = Constant("c", 100);
  Mixer mixer;
  mixer.Play(clip);
  mixer.SetMuted(true);
  // Exact zeros from the first frame: muting is immediate, unlike FadeOutputTo.
  for (float s : MixFrames(mixer, 60)) EXPECT_EQ(s, 0.f);
  mixer.SetMuted(false);
  // The voice went on playing while muted: 40 frames remain.
  const std::vector<float> out = MixFrames(mixer, 60);
  EXPECT_GT(out[2 * 39], 0.f);
  EXPECT_EQ(out[2 * 40], 0.f);
}

TEST(Mixer, OutputIsClampedAndPumpWritesEveryFrameToTheDevice) {
  const SoundClip loud = Constant("loud", 5000, 1.f);
  Mixer mixer;
  RecordingAudioDevice device;
  mixer.SetDevice(&device);
  // Four centred voices add to about 4 * 0.707 = 2.83, well past the limit of 1.
  for (int i = 0; i < 4; ++i) mixer.Play(loud);
  mixer.Pump(3000);  // more than one block
  ASSERT_EQ(device.frames(), 3000u);
  for (float s : device.samples()) {
    EXPECT_LE(s, 1.f);
    EXPECT_GE(s, -1.f);
  }
  EXPECT_EQ(device.samples().front(), 1.f);
  EXPECT_EQ(device.StartCount("loud"), 4u);
  EXPECT_EQ(device.StartCount("other"), 0u);
  mixer.Play(loud);
  EXPECT_EQ(device.started().back().frame, 3000u);
}

// Pumped with no device, the mixer only moves its voices and its fade on: it must leave them
// exactly where mixing into a device leaves them.
TEST(Mixer, PumpWithoutADeviceMovesVoicesAndFadeAsMixingDoes) {
  // The pumps below add up to 300, 1800, 1805 and 5805 frames, so the short clip ends within the
  // second pump and the long one within the fourth, while the loop wraps.
  const SoundClip shortClip = Constant("short", 700);
  const SoundClip longClip = Constant("long", 2500);
  const SoundClip loop = Constant("loop", 900);
  Mixer heard;
  Mixer unheard;
  RecordingAudioDevice device;
  heard.SetDevice(&device);
  std::vector<VoiceHandle> heardVoices;
  std::vector<VoiceHandle> unheardVoices;
  for (Mixer* m : {&heard, &unheard}) {
    // Both mixers get the same calls in the same order, so handles at the same index belong to the
    // same sound.
    auto& voices = m == &heard ? heardVoices : unheardVoices;
    voices.push_back(m->Play(shortClip));
    voices.push_back(m->Play(longClip));
    voices.push_back(m->Play(loop, {.loop = true}));
    // 0.01 s is 480 frames at 48 kHz: the first pump stops partway through the fade and the second
    // finishes it.
    m->FadeOutputTo(0.25f, 0.01f);
  }
  for (const std::size_t frames : {300u, 1500u, 5u, 4000u}) {
    SCOPED_TRACE(frames);
    heard.Pump(frames);
    unheard.Pump(frames);
    EXPECT_EQ(unheard.activeVoices(), heard.activeVoices());
    EXPECT_EQ(unheard.outputGain(), heard.outputGain());
    for (std::size_t i = 0; i < heardVoices.size(); ++i)
      EXPECT_EQ(unheard.IsPlaying(unheardVoices[i]), heard.IsPlaying(heardVoices[i])) << i;
  }
  EXPECT_EQ(heard.activeVoices(), 1u) << "the case should end with only the loop playing";
  EXPECT_EQ(heard.outputGain(), 0.25f);
}

TEST(ClipLibrary, FindsByNameAndKeepsAddressesOnReplace) {
  ClipLibrary library;
  const SoundClip& first = library.Add(Constant("coin", 10));
  library.Add(Constant("click", 5));
  EXPECT_EQ(library.Find("coin"), &first);
  EXPECT_EQ(library.Find("missing"), nullptr);
  // Add replaces in place under a name it has: the reference taken at the first Add now reads 20
  // samples, and the count stays at 2.
  library.Add(Constant("coin", 20));
  EXPECT_EQ(library.Find("coin"), &first);
  EXPECT_EQ(first.samples.size(), 20u);
  EXPECT_EQ(library.size(), 2u);
}

}  // namespace
}  // namespace shelter::audio
