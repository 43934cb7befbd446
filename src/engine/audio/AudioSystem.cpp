/*
 * Runs a scene's sound around one mixer: it places the listener, cross-fades two music voices and
 * turns frame time into mixed sound. At the end of a frame the listener and the fade move first,
 * so the sound pumped after them uses that frame's position and gains. PlayMusic only fills the
 * two music slots; later frames move their gains. Clips started here are held per voice slot,
 * because the mixer keeps just a plain pointer.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shelter::audio {

AudioSystem::AudioSystem(Scene& scene)
    : SceneSystem(scene), held_(mixer_.voiceCount()), focusMuted_(!scene.app().focused()) {
  focus_ = scene.app().OnFocusChanged([this](bool focused) {
    focusMuted_ = !focused;
    ApplyMute();
  });
  // An application that starts without focus must be muted now, not at its first focus change.
  ApplyMute();
}

void AudioSystem::EndOfFrame() {
  UpdateListener();
  AdvanceMusicFade(scene().time().unscaledDeltaTime());
  if (!pumpedByFrames_) return;
  clock_ += static_cast<double>(scene().time().unscaledDeltaTime());
  // From the clock's total, not frame by frame, so rounding never drifts.
  const auto due = static_cast<std::uint64_t>(std::llround(clock_ * kSampleRate));
  if (due <= pumped_) return;
  // At 48000 frames per second, three steps of 0.0101 s make 484.8, 969.6 and 1454.4 frames in
  // total, so 485, 485 and 484 are pumped; rounding each step alone would give 1455.
  mixer_.Pump(static_cast<std::size_t>(due - pumped_));
  pumped_ = due;
}

void AudioSystem::UpdateListener() {
  const Camera* camera = Camera::main();
  // Without a main camera in this scene the listener stays where it was.
  if (!camera || &camera->scene() != &scene()) return;
  const Transform& t = camera->transform();
  mixer_.SetListener({.position = t.position(), .forward = t.forward(), .up = t.up()});
}

VoiceHandle AudioSystem::PlayEffect(const SoundEffect& effect, const glm::vec3& position) {
  if (!effect.clip) return {};
  return Keep(mixer_.Play(*effect.clip, {.channel = AudioChannel::Effects,
                                         .volume = effect.volume,
                                         .positional = effect.positional,
                                         .position = position}),
              effect.clip);
}

VoiceHandle AudioSystem::Keep(VoiceHandle voice, const std::shared_ptr<const SoundAsset>& clip) {
  // Overwriting releases the slot's earlier clip, which the mixer no longer reads: it reuses a
  // slot only when its voice is inactive.
  if (voice.valid() && voice.index < held_.size()) held_[voice.index] = clip;
  return voice;
}

VoiceHandle AudioSystem::PlayMusic(const SoundEffect& music, float fadeSeconds) {
  const SoundClip* clip = music.clip.get();
  if (clip && clip == music_.clip && mixer_.IsPlaying(music_.voice)) return music_.voice;
  const bool fade = fadeSeconds > 0.f && mixer_.IsPlaying(music_.voice);
  musicFade_ = fadeSeconds;
  if (fade && clip && clip == fading_.clip && mixer_.IsPlaying(fading_.voice)) {
    // Back before the old music has gone: it comes back from where its fade has got to.
    std::swap(music_, fading_);
    return music_.voice;
  }
  // There is room for one outgoing voice, so a third music started during a fade cuts off the
  // oldest at once.
  mixer_.Stop(fading_.voice);
  fading_ = {};
  if (fade) {
    fading_ = music_;
  } else {
    mixer_.Stop(music_.voice);
  }
  music_ = {};
  if (!clip) return {};
  const float gain = fade ? 0.f : 1.f;
  const VoiceHandle voice = Keep(
      mixer_.Play(*clip, {.channel = AudioChannel::Music, .volume = music.volume * gain, .loop = true}), music.clip);
  // If the pool is full the slot stays empty, while the old music still fades out.
  if (voice.valid()) music_ = {voice, clip, music.volume, gain};
  return voice;
}

void AudioSystem::AdvanceMusicFade(float seconds) {
  if (!fading_.voice.valid() && music_.gain >= 1.f) return;
  // A 2 s fade with 0.1 s frames moves the gains by 0.05 a frame; a fade time of 0 finishes in one
  // step.
  const float step = musicFade_ > 0.f ? seconds / musicFade_ : 1.f;
  if (music_.gain < 1.f) {
    music_.gain = std::min(1.f, music_.gain + step);
    mixer_.SetVoiceVolume(music_.voice, music_.volume * music_.gain);
  }
  if (fading_.voice.valid()) {
    fading_.gain = std::max(0.f, fading_.gain - step);
    if (fading_.gain > 0.f) {
      mixer_.SetVoiceVolume(fading_.voice, fading_.volume * fading_.gain);
    } else {
      mixer_.Stop(fading_.voice);
      fading_ = {};
    }
  }
}

void AudioSystem::SetMuted(bool muted) {
  userMuted_ = muted;
  ApplyMute();
}

}  // namespace shelter::audio
