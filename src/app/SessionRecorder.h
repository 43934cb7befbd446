#pragma once
// Writes what a session received as an input script: every raw input the front end or
// the script fed, at the frame it came before, each frame's time step when it changes,
// the seed, the screen size and focus changes. Played back headless, the script gives the
// same game (docs/cli.md, "Recorded sessions").
#include "engine/core/Subscription.h"
#include "engine/input/InputState.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace shelter {
class Application;
}

namespace shelter::app {

class SessionRecorder final : public RawInputObserver {
 public:
  SessionRecorder(Application& app, InputState& input, std::uint32_t seed);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Before the platform's input of frame `frame` is read.
  void StartFrame(std::uint64_t frame);
  // Once the frame's input is in, just before it runs with time step `dt`.
  void FrameReady(float dt);
  // The script text, ending with a quit before the frame after `framesRun`.
  std::string Finish(std::uint64_t framesRun);

  void OnPointer(bool pressed, glm::vec2 position) override;
  void OnPointerMove(glm::vec2 position) override;
  void OnKey(Key key, bool held) override;
  void OnMouseAxis(glm::vec2 delta) override;
  void OnTouchCount(int count) override;

 private:
  void Line(std::string_view event);

  Application& app_;
  InputState& input_;
  Subscription focus_;
  std::string text_;
  std::uint64_t frame_ = 0;
  float lastDt_ = 0.f;
  glm::vec2 lastScreen_;
};

}  // namespace shelter::app
