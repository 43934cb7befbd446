/*
 * Converts float stereo samples to 16-bit integers one buffer at a time and appends them behind a
 * 44-byte header. The constructor writes that header with zero sizes to reserve its place, Write
 * counts the frames, and Close seeks back to overwrite it with the final sizes. An error sticks in
 * failed_: later Writes do nothing and Close returns false.
 */
#include "engine/audio/WavFileDevice.h"

#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace shelter::audio {
namespace {

void Put16(unsigned char* at, std::uint16_t v) {
  at[0] = static_cast<unsigned char>(v & 0xff);
  at[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

// A frame is 4 bytes, two 16-bit channels, so 48000 frames give 192000 data bytes and a RIFF size
// of 192036. The cap leaves room for those 36 bytes so that the 32-bit sum cannot wrap.
std::array<unsigned char, 44> Header(std::uint64_t frames) {
  // A WAV file counts its bytes in 32 bits; a longer run keeps its first 6 hours or so.
  const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 4, 0xffffffffu - 36));
  std::array<unsigned char, 44> h{};
  std::memcpy(h.data(), "RIFF", 4);
  Put32(h.data() + 4, 36 + dataBytes);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  Put32(h.data() + 16, 16);
  Put16(h.data() + 20, 1);  // PCM
  Put16(h.data() + 22, 2);
  Put32(h.data() + 24, kSampleRate);
  Put32(h.data() + 28, kSampleRate * 4);
  Put16(h.data() + 32, 4);
  Put16(h.data() + 34, 16);
  std::memcpy(h.data() + 36, "data", 4);
  Put32(h.data() + 40, dataBytes);
  return h;
}

}  // namespace

WavFileDevice::WavFileDevice(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "wb")) {
  if (!file_) return;
  const auto header = Header(0);
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
}

WavFileDevice::~WavFileDevice() { Close(); }

void WavFileDevice::Write(std::span<const float> stereo) {
  if (!ok()) return;
  std::size_t at = 0;
  // Rounds down to whole frames: 7 floats become 6 and the unpaired last one is dropped.
  const std::size_t total = stereo.size() / 2 * 2;
  while (at < total) {
    const std::size_t n = std::min(buffer_.size(), total - at);
    for (std::size_t i = 0; i < n; ++i) {
      // NaN would pass through clamp and has no defined integer result in lround, so non-finite
      // samples become silence first.
      const float s = std::isfinite(stereo[at + i]) ? std::clamp(stereo[at + i], -1.f, 1.f) : 0.f;
      // Scaling by 32767 keeps both ends in range: -1 gives -32767, and 0.5 gives 16384 after
      // rounding.
      const auto v = static_cast<std::int16_t>(std::lround(s * 32767.f));
      // Little-endian on disk whatever the machine.
      unsigned char bytes[2];
      Put16(bytes, static_cast<std::uint16_t>(v));
      std::memcpy(&buffer_[i], bytes, 2);
    }
    if (std::fwrite(buffer_.data(), sizeof(std::int16_t), n, file_) != n) failed_ = true;
    at += n;
  }
  frames_ += total / 2;
}

bool WavFileDevice::Close() {
  // The destructor's call after an explicit Close ends here.
  if (!file_) return false;
  const auto header = Header(frames_);
  if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), file_) != header.size())
    failed_ = true;
  // fclose flushes what stdio still buffers, so a full disk may only show up at this point.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace shelter::audio
