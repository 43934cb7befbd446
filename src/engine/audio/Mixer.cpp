/*
 * Mixes a fixed pool of mono clip voices into interleaved stereo and feeds it to a device in
 * blocks. Play claims a free slot and returns a handle; the other voice calls go through Find,
 * which ignores handles whose voice has ended. Mix and Advance share one loop over the voices, so
 * playback moves on equally whether or not samples are produced. Channel, master and positional
 * gains apply per voice, the output fade and mute to the finished sum.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace shelter::audio {
namespace {

// NaN and infinities become 0, because std::clamp would let a NaN through into the mix.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

}  // namespace

// Handles store the slot in 16 bits, and the cap keeps slot numbers below 0xffff. The buffer holds
// two floats per frame and is sized once, so pumping need not allocate.
Mixer::Mixer(std::size_t voiceCount)
    : voices_(std::min<std::size_t>(voiceCount, 0xfffe)), pumpBuffer_(kPumpFrames * 2, 0.f) {}

void Mixer::SetDevice(IAudioDevice* device) { device_ = device ? device : &nullDevice_; }

VoiceHandle Mixer::Play(const SoundClip& clip, const PlayOptions& options) {
  if (clip.samples.empty()) return {};
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.active) continue;
    // Only the address is kept: the clip must outlive the voice.
    v.clip = &clip;
    v.position = 0;
    v.options = options;
    v.active = true;
    // Makes handles to the slot's earlier voices stale, so a late Stop on an ended sound cannot
    // silence the new one.
    ++v.generation;
    device_->ClipStarted(clip, options.channel);
    return VoiceHandle{static_cast<std::uint16_t>(i), v.generation};
  }
  // A full pool refuses the new sound; no playing voice is cut to make room.
  ++refused_;
  return {};
}

Mixer::Voice* Mixer::Find(VoiceHandle handle) {
  if (!handle.valid() || handle.index >= voices_.size()) return nullptr;
  Voice& v = voices_[handle.index];
  return v.active && v.generation == handle.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceHandle handle) const { return const_cast<Mixer*>(this)->Find(handle); }

void Mixer::Stop(VoiceHandle handle) {
  if (Voice* v = Find(handle)) v->active = false;
}

void Mixer::StopAll() {
  for (Voice& v : voices_) v.active = false;
}

bool Mixer::IsPlaying(VoiceHandle handle) const { return Find(handle) != nullptr; }

void Mixer::SetVoicePosition(VoiceHandle handle, const glm::vec3& position) {
  if (Voice* v = Find(handle)) v->options.position = position;
}

void Mixer::SetVoiceVolume(VoiceHandle handle, float volume) {
  if (Voice* v = Find(handle)) v->options.volume = volume;
}

void Mixer::SetChannelVolume(AudioChannel channel, float volume) {
  channelVolumes_[static_cast<int>(channel)] = Clamp01(volume);
}

void Mixer::SetMasterVolume(float volume) { master_ = Clamp01(volume); }

std::size_t Mixer::activeVoices() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::Gains(const Voice& voice, float& left, float& right) const {
  const PlayOptions& o = voice.options;
  float gain = Clamp01(o.volume) * channelVolumes_[static_cast<int>(o.channel)] * master_;
  float pan = std::isfinite(o.pan) ? o.pan : 0.f;
  if (o.positional) {
    const glm::vec3 offset = o.position - listener_.position;
    const float distance = glm::length(offset);
    const float span = std::max(attenuation_.maxDistance - attenuation_.minDistance, 1e-3f);
    const float fade = 1.f - Clamp01((distance - attenuation_.minDistance) / span);
    // With distances 2 to 10, a sound at 6 is halfway: fade is 0.5 and the gain is multiplied by
    // 0.25.
    gain *= fade * fade;  // quieter quickly, then a long soft tail
    // At the listener's own position there is no direction to divide out, so only the voice's own
    // pan counts.
    if (distance > 1e-4f) {
      // The engine's axes are left-handed (+X right of +Z forward with +Y up).
      const glm::vec3 right = glm::cross(listener_.up, listener_.forward);
      const float rightLength = glm::length(right);
      if (rightLength > 1e-6f) pan += glm::dot(offset / distance, right / rightLength);
    }
  }
  pan = std::clamp(pan, -1.f, 1.f);
  // Equal power: the sum of squares stays the same as a sound crosses the listener.
  const float angle = (pan + 1.f) * 0.25f * 3.14159265f;
  // Pan 0 gives an angle of 45 degrees and about 0.707 on both sides; pan 1 gives 90 degrees, all
  // on the right.
  left = gain * std::cos(angle);
  right = gain * std::sin(angle);
}

// Walks each active voice through the block in runs that end at the block's or the clip's end. A
// looping clip of 100 samples at position 80 fills 50 frames with runs of 20 and 30 and stops at
// 30. Clips must not be empty, or a loop would never get on; Play refuses them.
template <class Span>
void Mixer::AdvanceVoices(std::size_t frames, Span&& span) {
  for (Voice& v : voices_) {
    if (!v.active) continue;
    const std::size_t length = v.clip->samples.size();
    std::size_t f = 0;
    while (f < frames) {
      const std::size_t n = std::min(frames - f, length - v.position);
      // Must come before the position moves, since the callback reads the run's samples from
      // v.position.
      span(v, f, n);
      f += n;
      v.position += n;
      if (v.position >= length) {
        if (!v.options.loop) {
          v.active = false;
          break;
        }
        v.position = 0;
      }
    }
  }
}

void Mixer::Mix(std::span<float> stereoOut) {
  std::fill(stereoOut.begin(), stereoOut.end(), 0.f);
  const std::size_t frames = stereoOut.size() / 2;
  AdvanceVoices(frames, [&](const Voice& v, std::size_t f, std::size_t n) {
    float gl = 0.f;
    float gr = 0.f;
    // Gains are worked out once per run, so volume and position changes are heard from the next
    // run on.
    Gains(v, gl, gr);
    const float* src = v.clip->samples.data() + v.position;
    float* dst = stereoOut.data() + 2 * f;
    for (std::size_t i = 0; i < n; ++i) {
      dst[2 * i] += src[i] * gl;
      dst[2 * i + 1] += src[i] * gr;
    }
  });
  // The voices have already moved on, so muted music continues in time. A pending output fade
  // jumps to its target here.
  if (muted_ || (outputGain_ == 0.f && outputTarget_ == 0.f)) {
    outputGain_ = outputTarget_;
    std::fill(stereoOut.begin(), stereoOut.end(), 0.f);
    return;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    StepOutputGain();
    // Clamping comes before the fade gain: a sum of 1.6 at gain 0.5 gives 0.5, not 0.8.
    stereoOut[2 * i] = std::clamp(stereoOut[2 * i], -1.f, 1.f) * outputGain_;
    stereoOut[2 * i + 1] = std::clamp(stereoOut[2 * i + 1], -1.f, 1.f) * outputGain_;
  }
}

void Mixer::FadeOutputTo(float gain, float seconds) {
  outputTarget_ = std::clamp(gain, 0.f, 1.f);
  const float frames = seconds * static_cast<float>(kSampleRate);
  // Written as a negation so that a NaN duration also takes the immediate path, as do zero and
  // negative ones.
  if (!(frames >= 1.f)) {
    outputGain_ = outputTarget_;
    outputStep_ = 0.f;
    return;
  }
  // The step is a size without direction: going from 1 to 0 over 1000 frames gives 0.001 per
  // frame.
  outputStep_ = std::abs(outputTarget_ - outputGain_) / frames;
}

// The silent counterpart of Mix: clips end, loops wrap and the output fade runs on, without any
// samples being computed.
void Mixer::Advance(std::size_t frames) {
  AdvanceVoices(frames, [](const Voice&, std::size_t, std::size_t) {});
  if (muted_ || (outputGain_ == 0.f && outputTarget_ == 0.f)) {
    outputGain_ = outputTarget_;
    return;
  }
  for (std::size_t i = 0; i < frames && outputGain_ != outputTarget_; ++i) StepOutputGain();
}

void Mixer::Pump(std::size_t frames) {
  const bool heard = device_ != &nullDevice_;
  while (frames > 0) {
    // Splits long requests to fit the buffer, so the device may get several writes for one call,
    // the last one shorter.
    const std::size_t n = std::min(frames, kPumpFrames);
    if (heard) {
      std::span<float> block(pumpBuffer_.data(), n * 2);
      Mix(block);
      device_->Write(block);
    } else {
      Advance(n);
    }
    frames -= n;
  }
}

}  // namespace shelter::audio
