/*
 * Stores or counts a request first and calls MaybeFail after, so a request that throws still shows
 * up in the record.
 */
#include "engine/haptics/RecordingHapticsDevice.h"

#include <stdexcept>
#include <string>

namespace shelter {

void RecordingHapticsDevice::Play(HapticKind kind, const HapticPlayOptions& options) {
  played_.push_back(Played{kind, options});
  MaybeFail("play");
}

void RecordingHapticsDevice::StopAll() {
  ++stops_;
  MaybeFail("stop");
}

void RecordingHapticsDevice::Vibrate() {
  ++vibrations_;
  MaybeFail("vibrate");
}

// Resets the record alone; supported and failing keep the values they were given.
void RecordingHapticsDevice::Clear() {
  played_.clear();
  stops_ = 0;
  vibrations_ = 0;
}

void RecordingHapticsDevice::MaybeFail(const char* what) const {
  if (failing) throw std::runtime_error(std::string("haptics device failed to ") + what);
}

}  // namespace shelter
