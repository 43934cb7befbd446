// The settings panel in a small scene built in code, heard through the recording device:
// the stored volumes scale the mixer's channels from the start, and a moved slider is
// heard at once.
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace shelter::game {
namespace {

// All kSampleRate samples stand at 0.5, so the peak is the same wherever a frame reads the clip,
// and a measured loudness varies only with the volumes applied to it.
std::shared_ptr<const audio::SoundAsset> Constant(const char* name) {
  auto clip = std::make_shared<audio::SoundAsset>();
  clip->name = name;
  clip->samples.assign(audio::kSampleRate, 0.5f);
  return clip;
}

class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() {
    Preferences::SetCurrent(&preferences);
    sound.SetDevice(&device);
  }
  // The current preferences are a plain pointer to this fixture's member, so it is withdrawn
  // before the member dies.
  ~SettingsPanelTest() override { Preferences::SetCurrent(nullptr); }

  // The panel object and both sliders are wired before the one frame runs, so the panel's first
  // frame finds them. Values that should count from the start must be in the preferences before
  // this call.
  SettingsPanel& MakePanel() {
    GameObject& root = scene.CreateObject("Settings");
    SettingsPanel& panel = root.AddComponent<SettingsPanel>();
    panel.panel = &scene.CreateObject("Panel", &root);
    panel.effectsVolumeSlider = &Slider("Effects", root);
    panel.musicVolumeSlider = &Slider("Music", root);
    scene.Frame(0.01f);
    return panel;
  }
  // This method hides the type of the same name inside the fixture, hence the qualified
  // shelter::Slider. Whole steps up to 100 match the integers kept in the preferences.
  shelter::Slider& Slider(const char* name, GameObject& parent) {
    auto& s = scene.CreateObject(name, &parent).AddComponent<shelter::Slider>();
    s.maxValue = 100;
    s.wholeNumbers = true;
    return s;
  }

  // The loudest sample one channel plays alone for a frame.
  float Loudness(audio::AudioChannel channel) {
    // Whatever still plays is stopped first, and the recording is cleared just before the frame,
    // so the peak belongs to this one clip.
    sound.mixer().StopAll();
    const audio::SoundEffect effect{channel == audio::AudioChannel::Music ? music : chop, 1.f, false};
    if (channel == audio::AudioChannel::Music) {
      sound.PlayMusic(effect);
    } else {
      sound.PlayEffect(effect);
    }
    device.Clear();
    scene.Frame(0.02f);
    float peak = 0.f;
    for (float v : device.samples()) peak = std::max(peak, std::fabs(v));
    return peak;
  }

  Preferences preferences;
  Application app;
  Scene scene{app};
  audio::AudioSystem& sound = audio::AudioSystem::Of(scene);
  audio::RecordingAudioDevice device;
  std::shared_ptr<const audio::SoundAsset> chop = Constant("chop");
  std::shared_ptr<const audio::SoundAsset> music = Constant("calm");
};

TEST_F(SettingsPanelTest, StoredVolumesScaleTheMixerFromTheStartAndASliderIsHeardAtOnce) {
  preferences.SetInt(GameSettings::kEffectsVolumeKey, 25);
  preferences.SetInt(GameSettings::kMusicVolumeKey, 50);
  SettingsPanel& panel = MakePanel();
  const float effects = Loudness(audio::AudioChannel::Effects);
  const float musicAtHalf = Loudness(audio::AudioChannel::Music);
  ASSERT_GT(effects, 0.f);

  panel.effectsVolumeSlider->SetValue(100.f);  // as a press on the slider's right end sets it
  panel.musicVolumeSlider->SetValue(0.f);
  // Both readings use the same clip, so its level cancels out and the ratio is that of the
  // volumes: 25 / 100 = 0.25. The music check below works the same way with 50 / 100.
  EXPECT_NEAR(effects / Loudness(audio::AudioChannel::Effects), 0.25f, 1e-4);
  EXPECT_EQ(Loudness(audio::AudioChannel::Music), 0.f) << "music turned all the way down";
  panel.musicVolumeSlider->SetValue(100.f);
  EXPECT_NEAR(musicAtHalf / Loudness(audio::AudioChannel::Music), 0.5f, 1e-4);
  // The slider already stands at 100 and is heard at 100, yet the stored value is still the 50
  // written at the top; only the Close below replaces it.
  EXPECT_EQ(preferences.GetInt(GameSettings::kMusicVolumeKey), 50) << "a drag is stored when the panel closes";
  panel.Open();
  panel.Close();
  EXPECT_EQ(preferences.GetInt(GameSettings::kEffectsVolumeKey), 100);
  EXPECT_EQ(preferences.GetInt(GameSettings::kMusicVolumeKey), 100);
}

TEST_F(SettingsPanelTest, ClosingOrLosingThePanelLiftsOnlyItsOwnPause) {
  SettingsPanel& panel = MakePanel();
  panel.Open();
  EXPECT_TRUE(scene.time().paused());
  panel.gameObject().SetActive(false);  // the panel goes away while open (a scene unload)
  EXPECT_FALSE(scene.time().paused());
  // Coming back must neither reopen the panel nor pause the clock again.
  panel.gameObject().SetActive(true);

  EXPECT_FALSE(panel.IsOpen()) << "it went away closed";

  // The sound is assigned only now, so the first opening above, made without it, does not count
  // towards the two starts expected.
  panel.clickSound = audio::SoundEffect{Constant("click"), 1.f, false};
  panel.Open();
  panel.Close();
  EXPECT_EQ(device.StartCount("click"), 2u) << "heard on opening and on closing";
  scene.time().SetPaused(true);  // paused by someone else: the panel leaves it so
  panel.Open();
  panel.Close();
  EXPECT_TRUE(scene.time().paused());
  // Leaving the foreign pause alone does not silence the panel: this second pair adds two clicks
  // to the earlier two.
  EXPECT_EQ(device.StartCount("click"), 4u);
}

}  // namespace
}  // namespace shelter::game
