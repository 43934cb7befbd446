#pragma once
// Lockstep control: an outside program (a bot, a test in another language, a learning
// agent) drives the game through standard input and output. Each command line gets one
// JSON line back; the game runs frames only on `step`. Commands in docs/cli.md.
#include "app/InputScript.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace shelter::app {

struct ControlHooks {
  // Runs one frame; false when the run has ended (a limit, the game asking to quit).
  std::function<bool()> frame;
  // The frames run and the game time.
  std::function<std::uint64_t()> frameCount;
  std::function<double()> time;
  // The state dump as one line of JSON.
  std::function<std::string()> dump;
  // Why the event cannot be applied (a click on no UI element), or empty.
  std::function<std::string(const ScriptEvent&)> check;
  // Applies the event before the next frame.
  std::function<void(ScriptEvent)> push;
};

// Reads commands until `quit`, the end of the input or the end of the run.
void RunControl(std::istream& in, std::ostream& out, const ControlHooks& hooks);

}  // namespace shelter::app
