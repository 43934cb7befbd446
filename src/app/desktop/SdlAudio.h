#pragma once
// The desktop's speakers: an SDL audio device (48 kHz float stereo, SDL converting to what
// the hardware takes) whose callback plays from the ring the main thread fills. Each frame
// the front end mixes as much as keeps the ring a little ahead of the device (Feed).
#include "app/desktop/AudioRing.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace shelter::audio {
class Mixer;
}

namespace shelter::app {

class SdlAudio {
 public:
  // Null with the reason in `error` when there is no audio device.
  static std::unique_ptr<SdlAudio> Open(std::string& error);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The device the mixer writes to.
  audio::IAudioDevice& device() { return feeder_; }
  // Mixes what the device will need until the next frame, `frameSeconds` being the frame
  // just gone.
  void Feed(audio::Mixer& mixer, double frameSeconds);
  const AudioRing& ring() const { return ring_; }
  std::string driverName() const;

 private:
  static constexpr std::size_t kRingFrames = 16384;   // about a third of a second
  static constexpr std::size_t kMinimumFill = 2048;   // about 43 ms ahead
  explicit SdlAudio(std::size_t deviceFrames);
  static void Callback(void* user, Uint8* stream, int bytes);

  AudioRing ring_;
  AudioFeeder feeder_;
  SDL_AudioDeviceID id_ = 0;
  bool started_ = false;
};

}  // namespace shelter::app
