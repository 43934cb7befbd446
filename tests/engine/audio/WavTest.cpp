/*
 * Checks WAV writing and reading through real files in the temporary folder. One test reads the
 * header bytes directly, so a mistake shared by writer and reader cannot hide in a round trip.
 * Another feeds WavFileDevice in blocks and expects the same bytes as a single WriteWav call.
 */
#include "engine/audio/Wav.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/WavFileDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <span>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <unistd.h>

namespace shelter::audio {
namespace {

// The process id in the name keeps parallel runs from overwriting each other's files.
std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("audio-wav-") + std::to_string(::getpid()) + "-" + name);
}

TEST(Wav, HeaderAndSamplesRoundTrip) {
  const std::vector<float> stereo = {0.f, 1.f, -1.f, 0.5f, -0.25f, 2.f /* clamped */};
  const auto path = TempFile("roundtrip.wav");
  ASSERT_TRUE(WriteWav(path, stereo, kSampleRate));

  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A 44-byte header, then three frames of two 16-bit samples, 4 bytes each.
  ASSERT_EQ(b.size(), 44u + 3 * 4);
  // WAV numbers are little-endian, so the lowest byte comes first. The top byte is made unsigned
  // before the shift to keep its high bit out of a signed int.
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24; };
  auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
  EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 + 12 data bytes = 48.
  EXPECT_EQ(u32(4), 36u + 12);
  EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u32(16), 16u);
  EXPECT_EQ(u16(20), 1u);   // PCM
  EXPECT_EQ(u16(22), 2u);   // stereo
  EXPECT_EQ(u32(24), 48000u);
  EXPECT_EQ(u32(28), 48000u * 4);
  EXPECT_EQ(u16(32), 4u);
  EXPECT_EQ(u16(34), 16u);
  EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(40), 12u);
  EXPECT_EQ(u16(44 + 2), 32767u);           // 1.0
  // The two's complement pattern of -32767: the scale is the same for both signs, so -32768 is not
  // used for -1.0.
  EXPECT_EQ(u16(44 + 4), 0x10000u - 32767);  // -1.0

  const auto read = ReadWav(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->sampleRate, kSampleRate);
  EXPECT_EQ(read->channels, 2);
  ASSERT_EQ(read->samples.size(), stereo.size());
  // Stops before the last sample, which went in as 2 and is expected back as 1. The tolerance is
  // one 16-bit step.
  for (std::size_t i = 0; i + 1 < stereo.size(); ++i) EXPECT_NEAR(read->samples[i], stereo[i], 1.f / 32767.f);
  EXPECT_NEAR(read->samples.back(), 1.f, 1e-6f);
  std::filesystem::remove(path);
}

TEST(Wav, UnwritableAndForeignFilesFail) {
  EXPECT_FALSE(WriteWav("/nonexistent-dir/x.wav", std::vector<float>{0.f, 0.f}, kSampleRate));
  const auto path = TempFile("foreign.wav");
  std::ofstream(path) << "not a wave file at all";
  EXPECT_FALSE(ReadWav(path).has_value());
  EXPECT_FALSE(ReadWav(TempFile("missing.wav")).has_value());
  std::filesystem::remove(path);
}

TEST(Wav, StreamedFileHoldsEveryBlockInOrderAndTheSameAsAWholeWrite) {
  // Blocks larger than the device's conversion buffer, and a last odd one.
  std::vector<float> stereo;
  for (int i = 0; i < 5000; ++i) stereo.insert(stereo.end(), {std::sin(i * 0.01f), i % 7 == 0 ? 2.f : -0.25f});
  const auto streamed = TempFile("streamed.wav");
  const auto whole = TempFile("whole.wav");
  {
    WavFileDevice device(streamed);
    ASSERT_TRUE(device.ok());
    // The blocks hold 6000, 3998 and 2 samples, 10000 in all or 5000 stereo frames.
    device.Write(std::span<const float>(stereo).first(6000));
    device.Write(std::span<const float>(stereo).subspan(6000, 3998));
    device.Write(std::span<const float>(stereo).subspan(9998));
    EXPECT_EQ(device.frames(), 5000u);
    // Closed before the comparison, so the file is complete when it is read back.
    EXPECT_TRUE(device.Close());
  }
  ASSERT_TRUE(WriteWav(whole, stereo, kSampleRate));
  const auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(slurp(streamed), slurp(whole));
  EXPECT_FALSE(WavFileDevice("/nonexistent-dir/x.wav").ok());
  std::filesystem::remove(streamed);
  std::filesystem::remove(whole);
}

}  // namespace
}  // namespace shelter::audio
