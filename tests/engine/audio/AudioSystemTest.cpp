// The scene's audio: sound pumped by the frame clock, the listener on the main camera,
// music that replaces music, and the mutes of focus loss and of the player.
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace shelter::audio {
namespace {

std::shared_ptr<const SoundAsset> Constant(const char* name, std::size_t frames, float value = 0.5f) {
  auto clip = std::make_shared<SoundAsset>();
  clip->name = name;
  clip->samples.assign(frames, value);
  return clip;
}

struct Energy {
  double left = 0;
  double right = 0;
};

Energy EnergyOf(const std::vector<float>& stereo, std::size_t from = 0) {
  Energy e;
  for (std::size_t i = from * 2; i + 1 < stereo.size(); i += 2) {
    e.left += double(stereo[i]) * stereo[i];
    e.right += double(stereo[i + 1]) * stereo[i + 1];
  }
  return e;
}

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() { audio.SetDevice(&device); }

  Application app;
  Scene scene{app};
  AudioSystem& audio = AudioSystem::Of(scene);
  RecordingAudioDevice device;
};

TEST_F(AudioSystemTest, FramesArePumpedByTheirUnscaledTimeWithoutDrift) {
  scene.time().SetTimeScale(0.f);  // a paused game still sounds (the settings panel's clicks)
  for (int i = 0; i < 7; ++i) scene.Frame(1.f / 60.f);
  EXPECT_EQ(device.frames(), 5600u);
  for (int i = 0; i < 300; ++i) scene.Frame(1.f / 30.f);
  EXPECT_EQ(device.frames(), std::size_t(std::llround((7.0 / 60 + 300.0 / 30) * kSampleRate)));
  EXPECT_EQ(audio.pumpedFrames(), device.frames());

  // A front end that drives the mixer itself: frames no longer pump.
  audio.SetPumpedByFrames(false);
  scene.Frame(1.f);
  EXPECT_EQ(device.frames(), audio.pumpedFrames());
}

TEST_F(AudioSystemTest, ClipsAreListedWithTheTimeTheyStarted) {
  const SoundEffect chop{Constant("chop", 100)};
  scene.Frame(0.5f);
  audio.PlayEffect(chop, {0, 0, 0});
  scene.Frame(0.25f);
  audio.PlayEffect(chop, {0, 0, 0});
  audio.PlayEffect(SoundEffect{}, {0, 0, 0});  // a silent moment plays nothing
  scene.Frame(0.25f);
  ASSERT_EQ(device.started().size(), 2u);
  EXPECT_DOUBLE_EQ(device.started()[0].seconds(), 0.5);
  EXPECT_DOUBLE_EQ(device.started()[1].seconds(), 0.75);
  EXPECT_EQ(device.StartedBetween(0.6, 1.0), std::vector<std::string>{"chop"});
  EXPECT_EQ(device.started()[0].channel, AudioChannel::Effects);
}

TEST_F(AudioSystemTest, TheListenerFollowsTheMainCamera) {
  const SoundEffect beep{Constant("beep", kSampleRate)};
  GameObject& other = scene.CreateObject("Other");
  other.AddComponent<Camera>();
  GameObject& eye = scene.CreateObject("Eye");
  eye.AddComponent<Camera>().isMain = true;
  struct Case {
    glm::vec3 at;
    float yaw;  // degrees about +Y
    glm::vec3 source;
    int side;  // 1: right louder, -1: left louder
  };
  const Case cases[] = {
      {{0, 0, 0}, 0.f, {5, 0, 5}, 1},      // +X is on screen's right
      {{0, 0, 0}, 0.f, {-5, 0, 5}, -1},
      {{0, 0, 0}, 180.f, {5, 0, 5}, -1},   // turned round
      {{10, 0, 0}, 0.f, {5, 0, 5}, -1},    // moved past the source
  };
  for (const Case& c : cases) {
    eye.transform().SetPosition(c.at);
    eye.transform().SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
    device.Clear();
    audio.mixer().StopAll();
    scene.Frame(0.01f);  // the listener moves at the end of the frame
    audio.PlayEffect(beep, c.source);
    scene.Frame(0.1f);
    const Energy e = EnergyOf(device.samples(), 480);
    ASSERT_GT(e.left + e.right, 0.0);
    EXPECT_GT((e.right - e.left) / (e.right + e.left) * c.side, 0.2) << c.yaw << " " << c.at.x;
  }

  // Far beyond the fade distance a positional effect is silent, a non-positional one is not.
  device.Clear();
  audio.mixer().StopAll();
  audio.PlayEffect(beep, {500, 0, 0});
  audio.PlayEffect({.clip = Constant("ui", kSampleRate), .positional = false}, {500, 0, 0});
  scene.Frame(0.1f);
  const Energy far = EnergyOf(device.samples());
  EXPECT_NEAR(far.left, far.right, 1e-6);
  EXPECT_NEAR(far.left, 0.25 * 0.5 * 4800, 1.0);  // only the UI sound, centred (equal power)
}

TEST_F(AudioSystemTest, MusicLoopsOnTheMusicChannelAndReplacesTheMusicPlaying) {
  const SoundEffect calm{Constant("calm", 1000)};
  const SoundEffect brisk{Constant("brisk", 1000)};
  const VoiceHandle first = audio.PlayMusic(calm);
  ASSERT_TRUE(first.valid());
  for (int i = 0; i < 3; ++i) scene.Frame(0.1f);  // many times its length: it loops
  EXPECT_TRUE(audio.mixer().IsPlaying(first));
  const VoiceHandle again = audio.PlayMusic(calm);
  EXPECT_EQ(again.index, first.index);
  EXPECT_EQ(again.generation, first.generation);
  EXPECT_EQ(device.StartCount("calm"), 1u) << "the same music goes on, not from the start";

  const VoiceHandle next = audio.PlayMusic(brisk, 0.f);  // no fade: a hard cut
  EXPECT_FALSE(audio.mixer().IsPlaying(first));
  EXPECT_TRUE(audio.mixer().IsPlaying(next));
  EXPECT_EQ(audio.mixer().activeVoices(), 1u);
  EXPECT_EQ(device.started().back().channel, AudioChannel::Music);

  // The music volume scales it; the effects volume does not.
  audio.SetVolume(AudioChannel::Effects, 0.f);
  audio.SetVolume(AudioChannel::Music, 0.5f);
  device.Clear();
  scene.Frame(0.1f);
  EXPECT_NEAR(device.samples()[0], 0.5f * 0.5f * std::cos(0.25f * 3.14159265f), 1e-5f);

  audio.PlayMusic(SoundEffect{}, 0.f);
  EXPECT_EQ(audio.mixer().activeVoices(), 0u);
}

// The music level of each 10 ms block of what was written (the left channel's mean).
std::vector<double> Levels(const std::vector<float>& stereo) {
  constexpr std::size_t kBlock = kSampleRate / 100;
  std::vector<double> levels;
  for (std::size_t at = 0; at + kBlock * 2 <= stereo.size(); at += kBlock * 2) {
    double sum = 0;
    for (std::size_t i = at; i < at + kBlock * 2; i += 2) sum += stereo[i];
    levels.push_back(sum / kBlock);
  }
  return levels;
}

TEST_F(AudioSystemTest, ANewMusicFadesInWhileTheOldOneFadesOutOverTheFadeTime) {
  // Two loops of a steady level each, so what is heard tells how much of each sounds.
  const SoundEffect calm{Constant("calm", 1000, 0.4f)};
  const SoundEffect brisk{Constant("brisk", 1000, 0.2f)};
  const double pan = std::cos(0.25 * 3.14159265);  // centred, equal power
  const VoiceHandle first = audio.PlayMusic(calm);
  scene.Frame(0.1f);
  ASSERT_NEAR(Levels(device.samples()).back(), 0.4 * pan, 1e-4) << "the first music starts at full volume";

  device.Clear();
  const VoiceHandle next = audio.PlayMusic(brisk);  // the default: 1 s
  EXPECT_EQ(audio.musicClip()->name, "brisk");
  EXPECT_EQ(audio.fadingMusicClip()->name, "calm");
  for (int i = 0; i < 60; ++i) scene.Frame(1.f / 60.f);
  EXPECT_TRUE(audio.mixer().IsPlaying(first)) << "still fading after 1 s less a frame's rounding";
  for (int i = 0; i < 3; ++i) scene.Frame(1.f / 60.f);
  EXPECT_FALSE(audio.mixer().IsPlaying(first));
  EXPECT_TRUE(audio.mixer().IsPlaying(next));
  EXPECT_EQ(audio.fadingMusicClip(), nullptr);
  EXPECT_EQ(device.StartCount("brisk"), 1u);

  // From the old level to the new one, never a jump: no 10 ms block differs from the one
  // before by more than a frame's share of the change; half way both sound at half.
  const std::vector<double> levels = Levels(device.samples());
  ASSERT_GE(levels.size(), 100u);
  EXPECT_NEAR(levels.front(), 0.4 * pan, 0.02);
  EXPECT_NEAR(levels[50], 0.3 * pan, 0.02);
  EXPECT_NEAR(levels.back(), 0.2 * pan, 1e-4);
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_LT(std::fabs(levels[i] - levels[i - 1]), 0.01) << i;

  // Back to the music that still fades out: it turns round from where it was, not anew.
  audio.PlayMusic(calm);
  EXPECT_EQ(device.StartCount("calm"), 1u);  // started anew: it had faded out
  scene.Frame(0.3f);
  EXPECT_EQ(audio.PlayMusic(brisk).generation, next.generation);
  EXPECT_EQ(audio.music().index, next.index);
  EXPECT_EQ(device.StartCount("brisk"), 1u);
  EXPECT_EQ(audio.fadingMusicClip()->name, "calm");
  EXPECT_EQ(audio.mixer().activeVoices(), 2u);
  scene.Frame(0.5f);
  EXPECT_EQ(audio.mixer().activeVoices(), 1u);

  // No music at all: the one playing fades out too.
  audio.PlayMusic(SoundEffect{});
  EXPECT_EQ(audio.musicClip(), nullptr);
  EXPECT_EQ(audio.fadingMusicClip()->name, "brisk");
  scene.Frame(1.1f);
  EXPECT_EQ(audio.mixer().activeVoices(), 0u);
}

TEST_F(AudioSystemTest, FocusLossAndThePlayersMuteSilenceApart) {
  audio.PlayMusic(SoundEffect{Constant("calm", 100000), 1.f, false});
  struct Step {
    const char* what;
    bool focused;
    bool muted;
    bool audible;
  };
  const Step steps[] = {
      {"playing", true, false, true},
      {"focus lost", false, false, false},
      {"muted while away", false, true, false},
      {"back, still muted", true, true, false},
      {"unmuted", true, false, true},
  };
  for (const Step& s : steps) {
    app.NotifyFocus(s.focused);
    audio.SetMuted(s.muted);
    // Past the focus fade, then one frame to listen to.
    scene.Frame(AudioSystem::kFocusFadeSeconds + 0.01f);
    device.Clear();
    scene.Frame(0.05f);
    EXPECT_EQ(EnergyOf(device.samples()).left > 0, s.audible) << s.what;
    EXPECT_EQ(device.frames(), 2400u) << s.what << ": muted time still passes";
  }
}

// Going to the background fades the sound out over kFocusFadeSeconds instead of cutting
// it, and coming back fades it in again the same way.
TEST_F(AudioSystemTest, FocusLossFadesTheSoundOutAndBackIn) {
  audio.PlayMusic(SoundEffect{Constant("calm", 100000), 1.f, false});
  scene.Frame(0.05f);
  const auto fade = static_cast<std::size_t>(AudioSystem::kFocusFadeSeconds * kSampleRate);
  struct Case {
    const char* what;
    bool focused;
    float firstGain;  // share of the full level at the fade's first and middle frames
    float middleGain;
  };
  const Case cases[] = {{"out", false, 1.f, 0.5f}, {"in", true, 0.f, 0.5f}};
  for (const Case& c : cases) {
    app.NotifyFocus(c.focused);
    device.Clear();
    scene.Frame(AudioSystem::kFocusFadeSeconds + 0.05f);
    const std::vector<float>& out = device.samples();
    ASSERT_GT(out.size(), 2 * fade + 2) << c.what;
    const float full = 0.5f * 0.7071f;  // the clip's level, centred (equal-power pan)
    EXPECT_NEAR(out[0], full * c.firstGain, 0.01f) << c.what << ": no jump at the start";
    EXPECT_NEAR(out[2 * (fade / 2)], full * c.middleGain, 0.02f) << c.what << ": halfway through";
    EXPECT_NEAR(out[2 * (fade + 10)], c.focused ? full : 0.f, 0.01f) << c.what << ": done after the fade";
  }
}

}  // namespace
}  // namespace shelter::audio
