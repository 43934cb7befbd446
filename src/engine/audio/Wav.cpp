/*
 * Converts between interleaved float samples and 16-bit PCM RIFF files. The writer builds the
 * whole file in memory with the little-endian Put helpers and writes it in one call. The reader
 * loads the whole file, checks its tags, then walks the chunks until sample data follows a format
 * chunk. Both scale by 32767.
 */
#include "engine/audio/Wav.h"

#include "engine/platform/FileStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

namespace shelter::audio {
namespace {

// Low byte first on any host: 0x1234 is stored as 34 12.
void Put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::uint32_t Get32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool WriteWav(const std::filesystem::path& path, std::span<const float> stereo, int sampleRate) {
  // Whole frames only, 4 bytes each: 5 floats give 2 frames, so 8 bytes. The sample loop drops the
  // odd float too, keeping header and data in step.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(stereo.size() / 2 * 4);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 2);
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * 4);
  Put16(out, 4);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::size_t i = 0; i < stereo.size() / 2 * 2; ++i) {
    // NaN passes through clamp and has no valid integer form, so non-finite samples become
    // silence.
    const float s = std::isfinite(stereo[i]) ? std::clamp(stereo[i], -1.f, 1.f) : 0.f;
    const auto v = static_cast<std::int16_t>(std::lround(s * 32767.f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

std::optional<WavData> ReadWav(const std::filesystem::path& path) {
  std::string text;
  try {
    text = FileStore::ReadText(path.string());
  } catch (const FileError&) {
    return std::nullopt;
  }
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavData wav;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    const std::size_t size = Get32(chunk + 4);
    // A chunk claiming more bytes than remain rejects the whole file.
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      // Offsets count from the chunk's tag, so the fields start at 8: format code, channels at 10,
      // rate at 12, bits at 22.
      if (Get16(chunk + 8) != 1 || Get16(chunk + 22) != 16) return std::nullopt;
      wav.channels = Get16(chunk + 10);
      wav.sampleRate = static_cast<int>(Get32(chunk + 12));
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
      wav.samples.reserve(size / 2);
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto v = static_cast<std::int16_t>(Get16(chunk + 8 + i));
        // -32768 comes back slightly below -1.
        wav.samples.push_back(static_cast<float>(v) / 32767.f);
      }
      return wav;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace shelter::audio
