#pragma once
// Scripted input: one event per line, each at a time of the run's clock ("2.5": the game
// clock, except that it goes on while the game is paused) or at a frame ("#150"). The
// format is described in docs/cli.md.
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

  // In file order.
  const std::vector<ScriptEvent>& events() const { return events_; }
  // Positions in events() of the timed events sorted by time, and of the frame events by
  // frame; equal ones in file order.
  const std::vector<std::uint32_t>& byTime() const { return byTime_; }
  const std::vector<std::uint32_t>& byFrame() const { return byFrame_; }

 private:
  std::vector<ScriptEvent> events_;
  std::vector<std::uint32_t> byTime_;
  std::vector<std::uint32_t> byFrame_;
};

// Walks a script as the game runs: each call hands out the events that have become due
// by the frame that will end at `nextTime` / `nextFrame`, in file order, and moves two
// cursors past them, so a frame costs the events it applies, not the length of the
// script. The time and the frame number must not go back between calls.
class ScriptCursor {
 public:
  explicit ScriptCursor(const InputScript& script) : script_(&script) {}

  // Replaces `due` with the positions in events() of the newly due events.
  void TakeDue(double nextTime, std::uint64_t nextFrame, std::vector<std::uint32_t>& due);
  bool finished() const;

 private:
  const InputScript* script_;
  std::size_t nextByTime_ = 0;
  std::size_t nextByFrame_ = 0;
};

}  // namespace shelter::app
