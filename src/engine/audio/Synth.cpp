/*
 * Synthesises the game's sounds as float sample buffers, by adding tone and noise layers to a
 * silent clip. A recipe makes its buffer with Silence() and passes it to AddTone() and AddNoise(),
 * which sum into it in place; each layer starts its own envelope, phase or filters afresh, so
 * layers share nothing but the buffer. SynthesiseClip() finds a recipe by name in kRecipes, runs
 * it and scales the result to the recipe's peak, so the gains inside a recipe set only the balance
 * between its layers.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shelter::audio {
namespace synth {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSampleRate);

// Rounds down to whole frames. Negative times, and NaN through the argument order of std::max,
// give 0, so the cast never sees a negative value.
std::size_t ToFrames(float seconds) { return static_cast<std::size_t>(std::max(0.f, seconds) * kRate); }

// Output spans -1 to 1. Only the sine starts at 0; at phase 0 the triangle and square are at 1 and
// the saw at -1, so those need an attack above zero to start without a jump.
float Oscillator(Wave wave, float phase) {  // phase in [0, 1)
  switch (wave) {
    case Wave::Sine: return std::sin(2.f * kPi * phase);
    case Wave::Triangle: return 4.f * std::abs(phase - 0.5f) - 1.f;
    case Wave::Square: return phase < 0.5f ? 1.f : -1.f;
    case Wave::Saw: return 2.f * phase - 1.f;
  }
  return 0.f;
}

// xorshift32: the same sequence everywhere for a seed.
struct Noise {
  // Must not be 0: the shifts and xors would keep it at 0 and Next() would return -1 for good.
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state onto -1 to 1: 2^31 gives 0, and values near 2^32 give 1.
    return static_cast<float>(state) / 2147483648.f - 1.f;
  }
};

// The share of the remaining distance a filter covers each frame, from near 0 for a low cutoff
// towards 1 for a high one.
float OnePoleCoefficient(float cutoff) { return 1.f - std::exp(-2.f * kPi * cutoff / kRate); }

// Below this a layer adds nothing a 16-bit output or an ear could tell (-140 dB).
constexpr double kInaudible = 1e-7;

// The percussive envelope frame by frame: a linear rise over `attack`, then a fall of
// exp(-(t - attack) / decay), stepped by one multiplication a frame instead of an exp
// (making the music loops at start-up is mostly this loop), and done once it has fallen
// out of hearing for good.
class EnvelopeSteps {
 public:
  // A decay of 0 or less means hold: fall_ is 1 and the level stays at 1 after the attack. The
  // gain is not applied to the level, it only lets Silent() judge how loud the layer really is.
  EnvelopeSteps(float attack, float decay, float gain)
      : attack_(attack), decay_(decay), gain_(std::abs(gain)), attackFrames_(static_cast<double>(attack) * kRate),
        fall_(decay > 0.f ? std::exp(-1.0 / (static_cast<double>(decay) * kRate)) : 1.0) {}

  // The level at frame n of the layer, for n = 0, 1, 2, ... in turn.
  double Next(std::size_t n) {
    // With an attack of 0 no frame is below attackFrames_, so the division by zero is never
    // reached and frame 0 is already at full level.
    if (static_cast<double>(n) < attackFrames_) return static_cast<double>(n) / attackFrames_;
    if (level_ < 0.0) {
      // The attack may end between two frames, so the first falling level comes from the exact
      // time since the peak. With attackFrames_ at 2.5, frames 0 to 2 give 0, 0.4 and 0.8, and
      // frame 3 is already half a frame into the fall. Clamping at 0 keeps rounding from lifting
      // the level above 1.
      const double past = static_cast<double>(n) / kRate - static_cast<double>(attack_);
      level_ = decay_ > 0.f ? std::exp(-std::max(0.0, past) / static_cast<double>(decay_)) : 1.0;
    } else {
      // Steps one frame whatever n is, which is why Next() must be called for consecutive frames.
      level_ *= fall_;
    }
    return level_;
  }
  // True only once the fall has begun, so the zero level at the start of an attack doesn't end the
  // layer, and never true for a held layer. At gain 1 it takes about 16 decay times, as exp(-16.1)
  // is about 1e-7.
  bool Silent() const { return decay_ > 0.f && level_ >= 0.0 && level_ * gain_ < kInaudible; }

 private:
  float attack_;
  float decay_;
  double gain_;
  // Kept fractional, so the slope of the rise matches the exact attack time.
  double attackFrames_;
  double fall_;
  double level_ = -1.0;  // not falling yet
};

}  // namespace

std::vector<float> Silence(float seconds) { return std::vector<float>(ToFrames(seconds), 0.f); }

// The end is clamped to the clip but the first frame is not, so a layer starting past the clip
// comes back with first beyond end; callers must test for that. A negative start moves to frame 0
// without shortening the layer.
FrameSpan LayerFrames(float start, float seconds, std::size_t clipFrames) {
  const std::size_t first = ToFrames(start);
  return {first, std::min(clipFrames, first + ToFrames(seconds))};
}

void AddTone(std::vector<float>& out, Wave wave, float from, float to, float start, float seconds, float gain,
             float attack, float decay) {
  // The whole buffer as a window from frame 0, so both overloads run the same code.
  AddTone(Window{out, 0, out.size()}, wave, from, to, start, seconds, gain, attack, decay);
}

// Phase, glide and envelope all run from the layer's first frame, so a window's end can cut a
// layer short without changing the frames before the cut.
void AddTone(Window window, Wave wave, float from, float to, float start, float seconds, float gain, float attack,
             float decay) {
  const auto [begin, spanEnd] = LayerFrames(start, seconds, window.clipFrames);
  const std::size_t end = std::min(spanEnd, window.first + window.samples.size());
  // A layer that begins before the window is left out whole, not resumed part way, since its state
  // at the window's edge isn't known here. The second test covers empty spans and layers beyond
  // the window.
  if (begin < window.first || begin >= end) return;
  // out[n] is the layer's frame n, frame begin + n of the clip.
  float* const out = window.samples.data() + (begin - window.first);
  // The exponential glide as a constant ratio a frame.
  const double glide = from == to || seconds <= 0.f
                           ? 1.0
                           : std::pow(static_cast<double>(to) / from, 1.0 / (static_cast<double>(seconds) * kRate));
  EnvelopeSteps envelope(attack, decay, gain);
  // The recurrence holds only for a constant frequency. The exact comparison works because equal
  // `from` and `to` set glide to 1.0 itself.
  if (wave == Wave::Sine && glide == 1.0) {
    // A steady sine by the two-term recurrence sin((n + 1)w) = 2 cos(w) sin(nw) - sin((n - 1)w).
    const double w = 2.0 * static_cast<double>(kPi) * from / kRate;
    const double k = 2.0 * std::cos(w);
    // Starts from sin(-w) and sin(0), so the first sample is 0 and the next is k * 0 + sin(w) =
    // sin(w). Doubles keep the rounding error small, as each step builds on the last two.
    double previous = -std::sin(w);
    double current = 0.0;
    for (std::size_t i = begin; i < end && !envelope.Silent(); ++i) {
      out[i - begin] += gain * static_cast<float>(envelope.Next(i - begin) * current);
      const double next = k * current - previous;
      previous = current;
      current = next;
    }
    return;
  }
  // Frequency is multiplied by the same ratio each frame, so equal times give equal musical
  // intervals: 300 to 900 Hz passes about 520 Hz half way, not 600. The ratio comes from
  // `seconds`, so cutting the layer at the clip's end doesn't speed up the glide.
  double f = from;
  double phase = 0.0;
  for (std::size_t i = begin; i < end && !envelope.Silent(); ++i) {
    const double level = envelope.Next(i - begin);
    out[i - begin] += gain * static_cast<float>(level) * Oscillator(wave, static_cast<float>(phase));
    // Phase is accumulated in cycles, so the wave stays continuous while the frequency changes;
    // the wrap below keeps it in the range Oscillator() expects.
    phase += f / kRate;
    phase -= std::floor(phase);
    f *= glide;
  }
}

void AddNoise(std::vector<float>& out, std::uint32_t seed, float lowPass, float highPass, float start,
              float seconds, float gain, float attack, float decay) {
  AddNoise(Window{out, 0, out.size()}, seed, lowPass, highPass, start, seconds, gain, attack, decay);
}

void AddNoise(Window window, std::uint32_t seed, float lowPass, float highPass, float start, float seconds, float gain,
              float attack, float decay) {
  // Setting the lowest bit keeps the state from being 0. It also means an even seed and the odd
  // one after it give the same noise, so use odd seeds for layers that must differ.
  Noise noise{seed | 1u};
  // A coefficient of 1 makes `low` follow the noise exactly, which is no low-pass; 0 in the next
  // line leaves `slow` at 0, which is no high-pass.
  const float lp = lowPass > 0.f ? OnePoleCoefficient(lowPass) : 1.f;
  const float hp = highPass > 0.f ? OnePoleCoefficient(highPass) : 0.f;
  float low = 0.f;
  float slow = 0.f;
  const auto [begin, spanEnd] = LayerFrames(start, seconds, window.clipFrames);
  const std::size_t end = std::min(spanEnd, window.first + window.samples.size());
  if (begin < window.first || begin >= end) return;
  float* const out = window.samples.data() + (begin - window.first);
  EnvelopeSteps envelope(attack, decay, gain);
  for (std::size_t i = begin; i < end && !envelope.Silent(); ++i) {
    const float level = static_cast<float>(envelope.Next(i - begin));
    // `low` is the low-passed noise and `slow` a slower follower of it. Subtracting `slow` removes
    // what lies below the high-pass cutoff.
    low += lp * (noise.Next() - low);
    slow += hp * (low - slow);
    out[i - begin] += gain * level * (low - slow);
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip is left as it is, which avoids dividing by zero. Quiet clips are scaled up as
  // well as loud ones down.
  if (loudest > 0.f) {
    for (float& s : samples) s *= peak / loudest;
  }
  // A clip shorter than 4 ms is faded over its whole length, and an empty one skips the loop and
  // its division.
  const std::size_t fade = std::min(samples.size(), ToFrames(0.004f));
  for (std::size_t i = 0; i < fade; ++i) {
    // Counts back from the end: i = 0 silences the last sample, and the factor grows towards 1
    // further back.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace synth

namespace {

using namespace synth;

std::vector<float> Footstep() {
  auto s = Silence(0.12f);
  AddNoise(s, 11, 900.f, 80.f, 0.f, 0.12f, 1.f, 0.003f, 0.025f);
  AddTone(s, Wave::Sine, 110.f, 60.f, 0.f, 0.08f, 0.6f, 0.002f, 0.02f);
  return s;
}

std::vector<float> AxeChop() {
  auto s = Silence(0.3f);
  AddNoise(s, 21, 3000.f, 200.f, 0.f, 0.3f, 1.f, 0.001f, 0.04f);
  AddTone(s, Wave::Triangle, 220.f, 120.f, 0.f, 0.25f, 0.8f, 0.001f, 0.07f);
  return s;
}

// The attack takes 0.12 s of the 0.35 s, so the noise swells and dies away instead of striking.
std::vector<float> ScytheSwish() {
  auto s = Silence(0.35f);
  AddNoise(s, 31, 6000.f, 1500.f, 0.f, 0.35f, 1.f, 0.12f, 0.06f);
  return s;
}

std::vector<float> SpadeDig() {
  auto s = Silence(0.32f);
  AddNoise(s, 41, 1200.f, 60.f, 0.f, 0.32f, 1.f, 0.01f, 0.08f);
  AddNoise(s, 42, 4000.f, 800.f, 0.04f, 0.2f, 0.4f, 0.005f, 0.04f);
  return s;
}

// Five bursts start 0.07 s apart and last 0.12 s, so neighbours overlap; the last runs from 0.28 s
// to the clip's end at 0.4 s.
std::vector<float> HandRustle() {
  auto s = Silence(0.4f);
  for (int k = 0; k < 5; ++k) {
    AddNoise(s, 51 + static_cast<std::uint32_t>(k), 5000.f, 1200.f, 0.07f * static_cast<float>(k), 0.12f, 0.6f,
             0.01f, 0.03f);
  }
  return s;
}

// A decay of 0 holds each layer at full level after its short attack. The square stays an octave
// above the saw through the glide, as 95 to 110 and 190 to 220 Hz have the same ratio.
std::vector<float> ChainsawBuzz() {
  auto s = Silence(0.5f);
  AddTone(s, Wave::Saw, 95.f, 110.f, 0.f, 0.5f, 0.6f, 0.02f, 0.f);
  AddTone(s, Wave::Square, 190.f, 220.f, 0.f, 0.5f, 0.25f, 0.02f, 0.f);
  AddNoise(s, 61, 2500.f, 300.f, 0.f, 0.5f, 0.4f, 0.02f, 0.f);
  return s;
}

std::vector<float> PickaxeClink() {
  auto s = Silence(0.4f);
  AddTone(s, Wave::Sine, 1850.f, 1800.f, 0.f, 0.4f, 0.7f, 0.001f, 0.09f);
  AddTone(s, Wave::Sine, 2630.f, 2600.f, 0.f, 0.4f, 0.4f, 0.001f, 0.06f);
  AddNoise(s, 71, 8000.f, 2000.f, 0.f, 0.03f, 0.5f, 0.f, 0.008f);
  return s;
}

std::vector<float> SawRasp() {
  auto s = Silence(0.35f);
  AddNoise(s, 81, 4500.f, 900.f, 0.f, 0.35f, 1.f, 0.05f, 0.15f);
  AddTone(s, Wave::Saw, 300.f, 380.f, 0.f, 0.35f, 0.25f, 0.05f, 0.15f);
  return s;
}

std::vector<float> JunkCleared() {
  auto s = Silence(0.3f);
  AddTone(s, Wave::Sine, 300.f, 900.f, 0.f, 0.15f, 0.9f, 0.002f, 0.05f);
  AddNoise(s, 91, 3000.f, 400.f, 0.f, 0.1f, 0.4f, 0.001f, 0.02f);
  AddTone(s, Wave::Sine, 1200.f, 1200.f, 0.08f, 0.2f, 0.3f, 0.002f, 0.05f);
  return s;
}

// The first note is held and stops at 0.07 s, on the very frame where the second starts, so there
// is neither gap nor overlap.
std::vector<float> Coin() {
  auto s = Silence(0.35f);
  AddTone(s, Wave::Square, 988.f, 988.f, 0.f, 0.07f, 0.3f, 0.001f, 0.f);
  AddTone(s, Wave::Square, 1319.f, 1319.f, 0.07f, 0.28f, 0.3f, 0.001f, 0.08f);
  return s;
}

std::vector<float> ResourceArrive() {
  auto s = Silence(0.25f);
  AddTone(s, Wave::Triangle, 520.f, 780.f, 0.f, 0.25f, 0.8f, 0.005f, 0.07f);
  return s;
}

std::vector<float> Purchase() {
  auto s = Silence(0.6f);
  AddTone(s, Wave::Square, 1047.f, 1047.f, 0.f, 0.6f, 0.2f, 0.002f, 0.12f);
  AddTone(s, Wave::Sine, 1568.f, 1568.f, 0.08f, 0.5f, 0.5f, 0.002f, 0.15f);
  AddNoise(s, 101, 9000.f, 3000.f, 0.f, 0.08f, 0.3f, 0.001f, 0.02f);
  return s;
}

// The second tone starts at the time and pitch where the first ends (0.12 s, 420 Hz), so the pitch
// rises and falls back as one movement.
std::vector<float> BuildBounce() {
  auto s = Silence(0.3f);
  AddTone(s, Wave::Sine, 180.f, 420.f, 0.f, 0.12f, 0.9f, 0.004f, 0.05f);
  AddTone(s, Wave::Sine, 420.f, 300.f, 0.12f, 0.18f, 0.5f, 0.004f, 0.05f);
  return s;
}

// Notes start 0.12 s apart and each is doubled an octave lower by a triangle. The last starts at
// 0.36 s and rings for 0.7 s, ending at 1.06 s, inside the 1.1 s buffer; a longer note would be
// cut there.
std::vector<float> ToolUpgrade() {
  auto s = Silence(1.1f);
  constexpr std::array<float, 4> notes = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const float start = 0.12f * static_cast<float>(k);
    const float length = k + 1 == notes.size() ? 0.7f : 0.2f;
    AddTone(s, Wave::Square, notes[k], notes[k], start, length, 0.25f, 0.005f, length * 0.5f);
    AddTone(s, Wave::Triangle, notes[k] / 2.f, notes[k] / 2.f, start, length, 0.4f, 0.005f, length * 0.5f);
  }
  return s;
}

std::vector<float> ChestOpen() {
  auto s = Silence(0.7f);
  AddTone(s, Wave::Saw, 140.f, 90.f, 0.f, 0.3f, 0.35f, 0.05f, 0.1f);  // creak
  AddNoise(s, 111, 1500.f, 100.f, 0.25f, 0.15f, 0.6f, 0.002f, 0.04f);  // lid thump
  AddTone(s, Wave::Sine, 880.f, 1760.f, 0.35f, 0.35f, 0.5f, 0.01f, 0.12f);  // sparkle
  return s;
}

// Notes start 0.13 s apart but last 0.6 s, so they pile up into a chord. The low triangle enters
// at 0.78 s and ends at 1.58 s, just inside the buffer.
std::vector<float> Celebration() {
  auto s = Silence(1.6f);
  constexpr std::array<float, 6> notes = {523.25f, 659.25f, 783.99f, 659.25f, 783.99f, 1046.5f};
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const float start = 0.13f * static_cast<float>(k);
    AddTone(s, Wave::Square, notes[k], notes[k], start, 0.6f, 0.2f, 0.005f, 0.15f);
  }
  AddTone(s, Wave::Triangle, 261.63f, 261.63f, 0.78f, 0.8f, 0.5f, 0.01f, 0.3f);
  for (int k = 0; k < 6; ++k) {
    AddNoise(s, 121 + static_cast<std::uint32_t>(k), 9000.f, 3000.f, 0.2f + 0.2f * static_cast<float>(k), 0.2f,
             0.25f, 0.001f, 0.04f);
  }
  return s;
}

std::vector<float> BubbleAppear() {
  auto s = Silence(0.2f);
  AddTone(s, Wave::Sine, 400.f, 1100.f, 0.f, 0.2f, 0.9f, 0.003f, 0.05f);
  return s;
}

std::vector<float> TypingTick() {
  auto s = Silence(0.03f);
  AddTone(s, Wave::Square, 1800.f, 1600.f, 0.f, 0.03f, 0.3f, 0.f, 0.006f);
  AddNoise(s, 131, 8000.f, 2000.f, 0.f, 0.03f, 0.4f, 0.f, 0.004f);
  return s;
}

std::vector<float> UiClick() {
  auto s = Silence(0.06f);
  AddTone(s, Wave::Sine, 1400.f, 900.f, 0.f, 0.06f, 0.9f, 0.f, 0.012f);
  AddNoise(s, 141, 6000.f, 1500.f, 0.f, 0.02f, 0.3f, 0.f, 0.003f);
  return s;
}

// Eight bars of a calm I-vi-IV-V in C at 96 bpm: soft pads and a plucked melody. Its
// length is a whole number of beats so it loops without a seam.
std::vector<float> MusicLoop() {
  // 0.625 s a beat, so a bar is 2.5 s and the 32 beats are 20 s. These values are exact in a
  // float, so bar starts don't drift.
  constexpr float kBeat = 60.f / 96.f;
  constexpr int kBeats = 32;
  auto s = Silence(kBeat * kBeats);
  constexpr std::array<std::array<float, 3>, 4> chords = {{
      {261.63f, 329.63f, 392.00f},  // C
      {220.00f, 261.63f, 329.63f},  // Am
      {174.61f, 220.00f, 261.63f},  // F
      {196.00f, 246.94f, 293.66f},  // G
  }};
  constexpr std::array<float, 16> melody = {659.25f, 587.33f, 523.25f, 587.33f, 523.25f, 440.f,  523.25f, 587.33f,
                                            523.25f, 440.f,   349.23f, 440.f,   392.f,   493.88f, 587.33f, 493.88f};
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const float start = static_cast<float>(bar) * 4.f * kBeat;
    // Pads sound an octave below the chord table. By the end of a bar they have fallen for 2.1 s,
    // to exp(-3) or about 5% of their peak, which softens the chord change and the loop point.
    for (float f : chord) AddTone(s, Wave::Sine, f / 2.f, f / 2.f, start, 4.f * kBeat, 0.18f, 0.4f, 0.7f);
    for (int n = 0; n < 2; ++n) {
      // Two notes a bar over eight bars use each of the 16 melody entries once, while the four
      // chords go round twice.
      const float note = melody[static_cast<std::size_t>((bar * 2 + n) % 16)];
      AddTone(s, Wave::Triangle, note, note, start + 2.f * kBeat * static_cast<float>(n), 2.f * kBeat, 0.22f, 0.01f,
              0.35f);
    }
  }
  return s;
}

// `make` returns unscaled samples; `peak` is the loudest magnitude SynthesiseClip() then scales
// them to.
struct Recipe {
  std::string_view name;
  std::vector<float> (*make)();
  float peak;
};

// The music sits well under the effects.
constexpr std::array<Recipe, 20> kRecipes = {{
    {"footstep", Footstep, 0.35f},
    {"axe_chop", AxeChop, 0.8f},
    {"scythe_swish", ScytheSwish, 0.6f},
    {"spade_dig", SpadeDig, 0.7f},
    {"hand_rustle", HandRustle, 0.5f},
    {"chainsaw_buzz", ChainsawBuzz, 0.6f},
    {"pickaxe_clink", PickaxeClink, 0.7f},
    {"saw_rasp", SawRasp, 0.6f},
    {"junk_cleared", JunkCleared, 0.8f},
    {"coin", Coin, 0.5f},
    {"resource_arrive", ResourceArrive, 0.5f},
    {"purchase", Purchase, 0.8f},
    {"build_bounce", BuildBounce, 0.7f},
    {"tool_upgrade", ToolUpgrade, 0.8f},
    {"chest_open", ChestOpen, 0.8f},
    {"celebration", Celebration, 0.8f},
    {"bubble_appear", BubbleAppear, 0.6f},
    {"typing_tick", TypingTick, 0.3f},
    {"ui_click", UiClick, 0.5f},
    {"music_loop", MusicLoop, 0.3f},
}};

// Derived from kRecipes at compile time, so the names can't get out of step with the table in
// content or order.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const std::string_view> SynthesisedClipNames() { return kNames; }

SoundClip SynthesiseClip(std::string_view name) {
  for (const Recipe& r : kRecipes) {
    if (r.name != name) continue;
    SoundClip clip{std::string(name), r.make()};
    // A loop must not fade at its seam; its recipe already ends at rest.
    if (name == "music_loop") {
      // The same scaling as in Normalise(), without its fade; a change to one probably belongs in
      // the other.
      float loudest = 0.f;
      for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
      if (loudest > 0.f) {
        for (float& s : clip.samples) s *= r.peak / loudest;
      }
    } else {
      Normalise(clip.samples, r.peak);
    }
    return clip;
  }
  // An unknown name is not an error here: the clip keeps the name and has no samples, which is how
  // a caller can tell.
  return SoundClip{std::string(name), {}};
}

void SynthesiseAll(ClipLibrary& library) {
  for (const Recipe& r : kRecipes) library.Add(SynthesiseClip(r.name));
}

}  // namespace shelter::audio
