#include "engine/audio/AudioSystem.h"

#include "engine/camera/Camera.h"

#include <cmath>

namespace shelter::audio {

AudioSystem::AudioSystem(Scene& scene)
    : SceneSystem(scene), held_(mixer_.voiceCount()), focusMuted_(!scene.app().focused()) {
  focus_ = scene.app().OnFocusChanged([this](bool focused) {
    focusMuted_ = !focused;
    ApplyMute();
  });
  ApplyMute();
}

void AudioSystem::EndOfFrame() {
  UpdateListener();
  if (!pumpedByFrames_) return;
  clock_ += static_cast<double>(scene().time().unscaledDeltaTime());
  // From the clock's total, not frame by frame, so rounding never drifts.
  const auto due = static_cast<std::uint64_t>(std::llround(clock_ * kSampleRate));
  if (due <= pumped_) return;
  mixer_.Pump(static_cast<std::size_t>(due - pumped_));
  pumped_ = due;
}

void AudioSystem::UpdateListener() {
  const Camera* camera = Camera::main();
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
  if (voice.valid() && voice.index < held_.size()) held_[voice.index] = clip;
  return voice;
}

VoiceHandle AudioSystem::PlayMusic(const SoundEffect& music) {
  if (music.clip && music.clip.get() == musicClip_ && mixer_.IsPlaying(music_)) return music_;
  StopMusic();
  if (!music.clip) return {};
  music_ = Keep(mixer_.Play(*music.clip, {.channel = AudioChannel::Music, .volume = music.volume, .loop = true}),
                music.clip);
  musicClip_ = music_.valid() ? music.clip.get() : nullptr;
  return music_;
}

void AudioSystem::StopMusic() {
  mixer_.Stop(music_);
  music_ = {};
  musicClip_ = nullptr;
}

void AudioSystem::SetMuted(bool muted) {
  userMuted_ = muted;
  ApplyMute();
}

}  // namespace shelter::audio
