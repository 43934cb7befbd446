#pragma once
// The running game's sound: the one mixer of the scene, the listener on the main camera,
// the calls components play their sounds with, and the channel volumes and mute the
// settings panel sets. Everything here runs on the main thread.
//
// At the end of each frame the listener moves to the main camera and, unless a front end
// drives the mixer itself (the desktop, whose audio device asks for sound as it plays),
// the mixer mixes as much sound as the frame lasted (its unscaled time) and writes it to
// the device: headless runs and tests thus hear a run exactly the same every time.
// Losing the application's focus mutes; regaining it unmutes.
//
// Playing, stopping and mixing allocate nothing; the device may (the recording one does).
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundEffect.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shelter::audio {

class AudioSystem final : public SceneSystem {
 public:
  // After the cameras are placed (CameraSystem), so the listener hears the frame's view.
  static constexpr int kOrder = 300;

  explicit AudioSystem(Scene& scene);
  int Order() const override { return kOrder; }
  void EndOfFrame() override;

  // The scene's audio (made on first use).
  static AudioSystem& Of(Scene& scene) { return scene.System<AudioSystem>(); }

  // A sound on the effects channel, from `position` when the effect is positional; an
  // effect without a clip plays nothing (invalid handle), as does a full voice pool.
  VoiceHandle PlayEffect(const SoundEffect& effect, const glm::vec3& position = glm::vec3(0.f));
  // Loops `music` on the music channel in place of the music playing; the same clip
  // already playing goes on undisturbed. A music without a clip stops the music. The music
  // playing fades out while the new one fades in, over `fadeSeconds` of unscaled time (0:
  // a hard cut); the first music starts at full volume. Going back to the music that is
  // still fading out turns it round from where it is.
  VoiceHandle PlayMusic(const SoundEffect& music, float fadeSeconds = kDefaultMusicFade);
  VoiceHandle music() const { return music_.voice; }
  // The music playing (or fading in), or null.
  const SoundClip* musicClip() const { return mixer_.IsPlaying(music_.voice) ? music_.clip : nullptr; }
  // The music fading out, or null.
  const SoundClip* fadingMusicClip() const { return mixer_.IsPlaying(fading_.voice) ? fading_.clip : nullptr; }

  // For the settings panel: 0 silent … 1 full, clamped.
  void SetVolume(AudioChannel channel, float volume) { mixer_.SetChannelVolume(channel, volume); }
  float volume(AudioChannel channel) const { return mixer_.channelVolume(channel); }
  // The player's mute, apart from the one focus loss sets.
  void SetMuted(bool muted);
  bool muted() const { return userMuted_; }
  bool focusMuted() const { return focusMuted_; }

  // Where the mixed sound goes; null: nowhere (the null device). The caller keeps it alive.
  void SetDevice(IAudioDevice* device) { mixer_.SetDevice(device); }
  // False hands the pumping to a front end, which calls mixer().Pump as its device needs.
  void SetPumpedByFrames(bool pumped) { pumpedByFrames_ = pumped; }
  bool pumpedByFrames() const { return pumpedByFrames_; }
  // Stereo frames written so far when pumped by frames: the run's sound timeline.
  std::uint64_t pumpedFrames() const { return pumped_; }

  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }

 private:
  void UpdateListener();
  void ApplyMute() { mixer_.SetMuted(userMuted_ || focusMuted_); }

  VoiceHandle Keep(VoiceHandle voice, const std::shared_ptr<const SoundAsset>& clip);
  void AdvanceMusicFade(float seconds);

  // A music voice, its own volume and the share of it that sounds (0 … 1) while fading.
  struct MusicVoice {
    VoiceHandle voice;
    const SoundClip* clip = nullptr;
    float volume = 1.f;
    float gain = 1.f;
  };

  Mixer mixer_;
  // The clip of each voice played from here, kept until its voice is reused, so a voice
  // never outlives its clip whoever else lets go of it.
  std::vector<std::shared_ptr<const SoundAsset>> held_;
  Subscription focus_;
  MusicVoice music_;
  MusicVoice fading_;
  float musicFade_ = 0.f;
  double clock_ = 0;
  std::uint64_t pumped_ = 0;
  bool pumpedByFrames_ = true;
  bool userMuted_ = false;
  bool focusMuted_ = false;
};

}  // namespace shelter::audio
