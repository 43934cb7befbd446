// The scene's audio: sound pumped by the frame clock, the listener on the main camera,
// music that replaces music, and the mutes of focus loss and of the player.
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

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

  const VoiceHandle next = audio.PlayMusic(brisk);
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

  audio.PlayMusic(SoundEffect{});
  EXPECT_EQ(audio.mixer().activeVoices(), 0u);
}

TEST_F(AudioSystemTest, FocusLossAndThePlayersMuteSilenceApart) {
  audio.PlayMusic(SoundEffect{Constant("calm", 1000), 1.f, false});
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
    device.Clear();
    scene.Frame(0.05f);
    EXPECT_EQ(EnergyOf(device.samples()).left > 0, s.audible) << s.what;
    EXPECT_EQ(device.frames(), 2400u) << s.what << ": muted time still passes";
  }
}

}  // namespace
}  // namespace shelter::audio
