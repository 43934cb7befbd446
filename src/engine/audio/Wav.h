#pragma once
// 16-bit PCM stereo WAV files at the mixer's rate: what --record-audio writes, so the
// mixed output of a run can be measured with sox or listened to.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace shelter::audio {

// Writes interleaved stereo floats (clamped to [-1, 1]); false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, std::span<const float> stereo, int sampleRate);

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
};

// Reads a 16-bit PCM file; nothing when the file is missing or not such a file.
std::optional<WavData> ReadWav(const std::filesystem::path& path);

}  // namespace shelter::audio
