// The sounds of working on junk, heard through a recording device: a hit sound at each
// hit point, a work sound kept going while continuous work lasts and none after it, the
// cleared and reward sounds once on the last hit, and volumes that scale what is heard.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "game/junk/HandGatheringInteraction.h"
#include "game/junk/JunkReward.h"
#include "game/junk/JunkTestWorld.h"
#include "game/junk/SimpleHeroJunkInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;
using testing::WorkClip;

// A clip of `seconds` of a constant level, so what the recording holds is easy to read.
audio::SoundEffect Sound(const char* name, float seconds, bool positional = true) {
  auto clip = std::make_shared<audio::SoundAsset>();
  clip->name = name;
  clip->samples.assign(static_cast<std::size_t>(seconds * audio::kSampleRate), 0.25f);
  return audio::SoundEffect{clip, 1.f, positional};
}

enum class Work { DiscreteAxe, ContinuousAxe, Hand };

class JunkSounds : public ::testing::Test {
 protected:
  // A junk of `maxHp` within reach, worked on one way; the recording starts with the scene.
  void Start(Work work, float maxHp) {
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Heap", {1.f, 0.f, 0.f}, maxHp, [&](GameObject& o, InteractiveJunk& ij) {
        if (work == Work::Hand) {
          auto& hand = o.AddComponent<HandGatheringInteraction>();
          hand.tool = HeroToolTypeId::Hand;
          hand.heroAnimation = WorkClip(1.f);
          hand.workSound = Sound("work", kWorkSeconds);
          ij.heroInteractions.push_back(&hand);
        } else {
          auto& simple = o.AddComponent<SimpleHeroJunkInteraction>();
          simple.tool = HeroToolTypeId::Axe;
          simple.heroAnimation = WorkClip(1.f);
          simple.discreteDamageApplying = work == Work::DiscreteAxe;
          simple.hitSound = Sound("hit", 0.1f);
          simple.workSound = Sound("work", kWorkSeconds);
          ij.heroInteractions.push_back(&simple);
        }
        auto& reward = o.AddComponent<JunkReward>();
        reward.rewardSound = Sound("reward", 0.1f);
      });
      junk->clearedSound = Sound("cleared", 0.1f);
    });
    audio::AudioSystem::Of(*world.scene).SetDevice(&device);
  }

  // Runs frames, noting each frame on which the junk's health fell.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const float before = junk->HP();
      world.Frame();
      ++frame;
      if (junk->HP() < before) hitFrames.push_back(frame);
    }
  }

  // The frame (1-based) whose sound a start falls into.
  int FrameOf(const audio::RecordingAudioDevice::Started& s) const {
    return static_cast<int>(static_cast<double>(s.frame) / (world.dt * audio::kSampleRate)) + 1;
  }
  std::vector<int> StartFrames(const std::string& clip) const {
    std::vector<int> frames;
    for (const auto& s : device.started())
      if (s.clip == clip) frames.push_back(FrameOf(s));
    return frames;
  }

  static constexpr float kWorkSeconds = 0.3f;

  TempFolder folder{"junk-sounds"};
  JunkWorld world{folder.path()};
  audio::RecordingAudioDevice device;
  Junk* junk = nullptr;
  int frame = 0;
  std::vector<int> hitFrames;
};

TEST_F(JunkSounds, EachHitPointSoundsOnceAndTheLastHitClearsAndPaysWithItsSounds) {
  // The axe deals 2 per one-second cycle: 6 falls in three hits.
  Start(Work::DiscreteAxe, 6.f);
  Frames(40);
  ASSERT_EQ(hitFrames.size(), 3u);
  EXPECT_EQ(StartFrames("hit"), hitFrames);
  EXPECT_EQ(StartFrames("cleared"), std::vector<int>{hitFrames.back()});
  EXPECT_EQ(StartFrames("reward"), std::vector<int>{hitFrames.back()});
  EXPECT_TRUE(StartFrames("work").empty());
  EXPECT_FALSE(junk->gameObject().activeSelf());
}

struct ContinuousCase {
  const char* name;
  Work work;
};

void PrintTo(const ContinuousCase& c, std::ostream* out) { *out << c.name; }

class ContinuousJunkSounds : public JunkSounds, public ::testing::WithParamInterface<ContinuousCase> {};

TEST_P(ContinuousJunkSounds, TheWorkSoundLastsAsLongAsTheWorkAndStopsWithIt) {
  Start(GetParam().work, 1000.f);
  Frames(24);  // three seconds of work
  const std::vector<int> working = StartFrames("work");
  ASSERT_FALSE(working.empty());
  EXPECT_EQ(working.front(), 1);
  // Started again in the first frame after each play has ended: a play heard over three
  // frames of sound, then the next, so the work never falls silent for a whole frame.
  const int playFrames = static_cast<int>(std::ceil(kWorkSeconds / world.dt));
  for (std::size_t i = 1; i < working.size(); ++i) EXPECT_EQ(working[i] - working[i - 1], playFrames) << i;
  EXPECT_GE(working.back(), 24 - playFrames);
  EXPECT_TRUE(StartFrames("hit").empty());

  world.Steer(true);  // the hero walks off: the work stops
  Frames(16);
  EXPECT_EQ(StartFrames("work"), working);
  EXPECT_TRUE(StartFrames("cleared").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinuousJunkSounds,
                         ::testing::Values(ContinuousCase{"ContinuousAxe", Work::ContinuousAxe},
                                           ContinuousCase{"Hand", Work::Hand}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JunkSounds, NothingSoundsWhileTheHeroMovesAlong) {
  Start(Work::DiscreteAxe, 6.f);
  world.Steer(true);
  Frames(40);
  EXPECT_TRUE(hitFrames.empty());
  EXPECT_TRUE(device.started().empty());
}

struct VolumeCase {
  const char* name;
  float channel;
  float master;
  float effect;
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class JunkSoundVolumes : public JunkSounds, public ::testing::WithParamInterface<VolumeCase> {};

// The loudest sample of the first hit, heard from beside the junk.
TEST_P(JunkSoundVolumes, VolumesScaleWhatIsHeard) {
  const VolumeCase& c = GetParam();
  Start(Work::DiscreteAxe, 6.f);
  auto* simple = junk->GetComponent<SimpleHeroJunkInteraction>();
  simple->hitSound = Sound("hit", 0.1f, false);
  simple->hitSound.volume = c.effect;
  audio::AudioSystem& audio = audio::AudioSystem::Of(*world.scene);
  audio.SetVolume(audio::AudioChannel::Effects, c.channel);
  audio.mixer().SetMasterVolume(c.master);
  audio.SetVolume(audio::AudioChannel::Music, 0.f);
  Frames(12);
  ASSERT_EQ(StartFrames("hit").size(), 1u);

  float loudest = 0.f;
  for (float s : device.samples()) loudest = std::max(loudest, std::abs(s));
  // A centred sound splits equally between the two sides.
  const float full = 0.25f * std::sqrt(0.5f);
  EXPECT_NEAR(loudest, full * c.channel * c.master * c.effect, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JunkSoundVolumes,
                         ::testing::Values(VolumeCase{"Full", 1.f, 1.f, 1.f}, VolumeCase{"HalfEffects", 0.5f, 1.f, 1.f},
                                           VolumeCase{"QuarterMaster", 1.f, 0.25f, 1.f},
                                           VolumeCase{"EffectsOff", 0.f, 1.f, 1.f},
                                           VolumeCase{"QuietField", 1.f, 1.f, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelter::game
