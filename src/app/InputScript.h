#pragma once
// Scripted input: one event per line, each at a time of the game clock ("2.5") or at a
// frame ("#150"). The format is described in docs/cli.md.
#include "engine/input/InputState.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shelter::app {

// A line that cannot be read: "<file>:<line>: <problem>: <line text>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptEvent {
  enum class Kind : std::uint8_t {
    Key, PointerDown, PointerMove, PointerUp, Click, FocusLost, FocusGained, Quit, Dump,
    // A recorded session's own lines: the time step of the frame and those after it
    // (`seconds`), the seed of the run (`count`), the screen size (`point`), mouse
    // movement (`point`) and the number of fingers down (`count`).
    FrameTime, Seed, Screen, MouseAxis, Touches
  };

  bool atFrame = false;
  double time = 0;
  std::uint64_t frame = 0;
  Kind kind = Kind::Quit;
  Key key = Key::Left;
  bool down = false;
  glm::vec2 point{0.f};
  double seconds = 0;
  std::uint64_t count = 0;
  std::string text;  // click: object path; dump: file
  int line = 0;
};

class InputScript {
 public:
  // Throws ScriptError for the first line it cannot read.
  static InputScript Parse(std::string_view text, std::string_view name);
  // One line with its time; throws ScriptError when it cannot be read (or is blank).
  static ScriptEvent ParseLine(std::string_view line, std::string_view name, int number);

  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace shelter::app
