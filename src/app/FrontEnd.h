#pragma once
// What differs between the desktop and the headless run: where input, focus and the frame
// time come from, and whether anything is drawn. The game itself runs the same in both.
#include "app/RunOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace shelter {
class Application;
class InputState;
class Scene;
}  // namespace shelter

namespace shelter::audio {
class AudioSystem;
class IAudioDevice;
}  // namespace shelter::audio

namespace shelter::app {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Before each frame: feeds the platform's input and focus into the game and says how
  // long the frame is; false ends the run through the normal quit path (window closed).
  virtual bool BeginFrame(Application& app, InputState& input, float& dt) = 0;
  // After each frame: draws it.
  virtual void EndFrame(Scene& scene) = 0;
  // Once, after the last frame and before the scene is torn down (e.g. a screenshot).
  virtual void Finish(Scene& /*scene*/) {}
  // The device that plays the sound, if the front end has one. The front end then drives
  // the mixer itself (`audio`, handed over before the first frame): it mixes as much as its
  // device needs in EndFrame instead of the frame's time being mixed.
  virtual audio::IAudioDevice* StartAudio(audio::AudioSystem& /*audio*/) { return nullptr; }
};

// Builds the desktop front end, or returns null with a reason in `error`.
using FrontEndFactory = std::function<std::unique_ptr<FrontEnd>(const RunOptions&, std::string& error)>;

// A fixed frame time, nothing drawn.
class HeadlessFrontEnd final : public FrontEnd {
 public:
  explicit HeadlessFrontEnd(float dt) : dt_(dt) {}
  bool BeginFrame(Application&, InputState&, float& dt) override {
    dt = dt_;
    return true;
  }
  void EndFrame(Scene&) override {}

 private:
  float dt_;
};

}  // namespace shelter::app
