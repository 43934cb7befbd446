#include "app/desktop/SdlAudio.h"

#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace shelter::app {

namespace {

// ALSA writes its own lines to stderr when it finds no sound card (one per step of its
// configuration it could not evaluate), before SDL tells us the device did not open. The
// reason already reaches the log in one line, so ALSA's are kept to the debug log.
extern "C" void AlsaToDebugLog(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debugf("ALSA {}:{} ({}): {}{}", file ? file : "?", line, function ? function : "?", text,
              err != 0 ? fmt::format(" (error {})", err) : std::string());
}

void QuietAlsa() {
#ifdef __EMSCRIPTEN__
  return;  // the browser's audio is Web Audio: no ALSA, and no dlopen to look for it
#endif
  static bool done = false;
  if (done) return;
  done = true;
  // SDL loads the same library on its own when it tries ALSA; the handle stays open so the
  // handler set here is the one SDL's calls meet. No ALSA library: nothing to quiet.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaToDebugLog);
}

}  // namespace

SdlAudio::SdlAudio(std::size_t deviceFrames) : ring_(kRingFrames), feeder_(ring_, deviceFrames, kMinimumFill) {}

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = fmt::format("no audio: {}", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = audio::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 11 ms a callback
  want.callback = &SdlAudio::Callback;
  // The ring is made first so the callback has somewhere to read from the moment the
  // device starts; its size does not depend on the device's buffer.
  std::unique_ptr<SdlAudio> out(new SdlAudio(want.samples));
  out->started_ = true;
  want.userdata = &out->ring_;
  SDL_AudioSpec have{};
  out->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (out->id_ == 0) {
    error = fmt::format("no audio device: {}", SDL_GetError());
    return nullptr;
  }
  out->feeder_.SetDeviceFrames(have.samples);
  SDL_PauseAudioDevice(out->id_, 0);
  return out;
}

SdlAudio::~SdlAudio() {
  // Closing waits for a callback under way, so the ring outlives every read of it.
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* user, Uint8* stream, int bytes) {
  auto* ring = static_cast<AudioRing*>(user);
  ring->Pop(std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

void SdlAudio::Feed(audio::Mixer& mixer, double frameSeconds) { mixer.Pump(feeder_.FramesWanted(frameSeconds)); }

std::string SdlAudio::driverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "unknown";
}

}  // namespace shelter::app
