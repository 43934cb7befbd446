#include "engine/audio/Synth.h"

#include <algorithm>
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
}  // namespace shelter::audio
