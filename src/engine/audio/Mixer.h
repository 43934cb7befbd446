#pragma once
// The mixer: a fixed pool of voices on two channels (effects and music), each channel with
// its volume, a master volume and a mute flag (the front end mutes on focus loss). Effects
// placed in the world pan and fade with their distance from the listener, whose pose the
// caller passes each frame (usually the main camera's; the mixer knows nothing of cameras).
//
// The pool is allocated once: starting a sound, stopping it and mixing never touch the
// heap. When every voice is busy, Play refuses and returns an invalid handle.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace shelter::audio {

// In the engine's convention: +Z forward, +Y up, +X to the right (a camera's transform).
struct ListenerPose {
  glm::vec3 position{0.f};
  glm::vec3 forward{0.f, 0.f, 1.f};
  glm::vec3 up{0.f, 1.f, 0.f};
};

struct PlayOptions {
  AudioChannel channel = AudioChannel::Effects;
  float volume = 1.f;
  float pan = 0.f;          // -1 left … 1 right, added to the pan from the position
  bool loop = false;
  bool positional = false;  // true: pan and fade from `position` relative to the listener
  glm::vec3 position{0.f};
};

// Full volume up to minDistance, silent from maxDistance, a smooth fall in between.
struct Attenuation {
  float minDistance = 3.f;
  float maxDistance = 40.f;
};

struct VoiceHandle {
  std::uint16_t index = 0xffff;
  std::uint16_t generation = 0;
  bool valid() const { return index != 0xffff; }
};

class Mixer {
 public:
  static constexpr std::size_t kDefaultVoices = 32;
  // Largest block Pump mixes at once (frames); longer requests are split.
  static constexpr std::size_t kPumpFrames = 1024;

  explicit Mixer(std::size_t voiceCount = kDefaultVoices);

  // The device told about starts and written to by Pump; null means the null device.
  void SetDevice(IAudioDevice* device);
  IAudioDevice& device() const { return *device_; }

  VoiceHandle Play(const SoundClip& clip, const PlayOptions& options = {});
  void Stop(VoiceHandle handle);
  void StopAll();
  bool IsPlaying(VoiceHandle handle) const;
  // Moves a positional voice (a sound that follows its source).
  void SetVoicePosition(VoiceHandle handle, const glm::vec3& position);
  // Changes a playing voice's own volume (a music fading), from the next mixed frame on.
  void SetVoiceVolume(VoiceHandle handle, float volume);

  void SetListener(const ListenerPose& pose) { listener_ = pose; }
  const ListenerPose& listener() const { return listener_; }
  void SetAttenuation(const Attenuation& attenuation) { attenuation_ = attenuation; }

  void SetChannelVolume(AudioChannel channel, float volume);
  float channelVolume(AudioChannel channel) const { return channelVolumes_[static_cast<int>(channel)]; }
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // Ramps the whole output linearly to `gain` (0 … 1) over `seconds` of mixed sound, so
  // going to the background fades out instead of cutting off; 0 seconds: at once.
  void FadeOutputTo(float gain, float seconds);
  float outputGain() const { return outputGain_; }

  // Mixes the next stereoOut.size() / 2 frames (interleaved left, right) and advances
  // every voice; voices that reach their clip's end are freed. Output is clamped to [-1, 1].
  void Mix(std::span<float> stereoOut);
  // Mixes `frames` frames and writes them to the device, in blocks of at most kPumpFrames.
  // With no device nobody hears them: the voices and the output's fade only move on, just
  // as mixing would move them.
  void Pump(std::size_t frames);

  std::size_t voiceCount() const { return voices_.size(); }
  std::size_t activeVoices() const;
  // How many Play calls were refused for want of a free voice.
  std::size_t refusedCount() const { return refused_; }

 private:
  struct Voice {
    const SoundClip* clip = nullptr;
    std::size_t position = 0;
    PlayOptions options;
    std::uint16_t generation = 0;
    bool active = false;
  };

  Voice* Find(VoiceHandle handle);
  const Voice* Find(VoiceHandle handle) const;
  void Gains(const Voice& voice, float& left, float& right) const;
  // What Mix does to the voices and the output's fade over `frames` frames, without sound.
  void Advance(std::size_t frames);
  // Moves every playing voice on by `frames` frames, freeing those that end; `span(voice,
  // from, count)` sees each run of the voice's samples before it moves past them.
  template <class Span>
  void AdvanceVoices(std::size_t frames, Span&& span);
  // One frame's step of the output's fade towards its target.
  void StepOutputGain() {
    if (outputGain_ != outputTarget_)
      outputGain_ = outputGain_ < outputTarget_ ? std::min(outputTarget_, outputGain_ + outputStep_)
                                                : std::max(outputTarget_, outputGain_ - outputStep_);
  }

  std::vector<Voice> voices_;
  std::vector<float> pumpBuffer_;
  NullAudioDevice nullDevice_;
  IAudioDevice* device_ = &nullDevice_;
  ListenerPose listener_;
  Attenuation attenuation_;
  std::array<float, kChannelCount> channelVolumes_{1.f, 1.f};
  float master_ = 1.f;
  bool muted_ = false;
  float outputGain_ = 1.f;
  float outputTarget_ = 1.f;
  float outputStep_ = 0.f;  // gain per frame while ramping
  std::size_t refused_ = 0;
};

}  // namespace shelter::audio
