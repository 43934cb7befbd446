#pragma once
// Our own small synthesiser. Nothing can be downloaded, so the sounds are made at start-up
// from recipes written as data (SoundLibrary.h): oscillators, noise, envelopes and one-pole
// filters, added up layer by layer. Everything is deterministic (a fixed noise seed per
// layer), so a recording of a run is the same on every machine.
#include "engine/audio/SoundClip.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace shelter::audio {

namespace synth {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw };

// A buffer of `seconds` of silence.
std::vector<float> Silence(float seconds);

// Part of a clip of `clipFrames` frames: `samples` holds its frames from `first` on. A
// layer added to a window that starts at or before the layer's first frame writes the
// same values into it as into the whole clip, so layers can be made apart (on several
// threads) and added up afterwards.
struct Window {
  std::span<float> samples;
  std::size_t first = 0;
  std::size_t clipFrames = 0;
};
// The frames [first, end) of a clip of `clipFrames` frames that a layer over
// [start, start + seconds) covers.
struct FrameSpan {
  std::size_t first = 0;
  std::size_t end = 0;
};
FrameSpan LayerFrames(float start, float seconds, std::size_t clipFrames);

// Adds an oscillator whose frequency glides exponentially from `from` to `to` Hz over the
// span [start, start + seconds) of `out`, at `gain`, shaped by a percussive envelope
// (attack, then an exponential decay with time constant `decay`).
void AddTone(std::vector<float>& out, Wave wave, float from, float to, float start, float seconds, float gain,
             float attack, float decay);
void AddTone(Window out, Wave wave, float from, float to, float start, float seconds, float gain, float attack,
             float decay);
// Adds white noise through a one-pole low-pass (cutoff Hz, 0 = none) and high-pass
// (cutoff Hz, 0 = none), with the same envelope as AddTone.
void AddNoise(std::vector<float>& out, std::uint32_t seed, float lowPass, float highPass, float start,
              float seconds, float gain, float attack, float decay);
void AddNoise(Window out, std::uint32_t seed, float lowPass, float highPass, float start, float seconds, float gain,
              float attack, float decay);
// Scales so the loudest sample has magnitude `peak`, and fades the last few milliseconds
// out so the clip ends without a click.
void Normalise(std::vector<float>& samples, float peak);

}  // namespace synth
}  // namespace shelter::audio
