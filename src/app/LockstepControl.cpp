/*
 * Runs a command loop over two streams: a line is read, carried out through the hooks and answered
 * with one line, flushed at once so that a waiting program sees it. A few verbs are handled
 * directly; other lines are parsed as script events, checked and pushed for the next frame. A
 * refused command gets an error answer and the loop goes on.
 */
#include "app/LockstepControl.h"

#include "engine/scene/StateDump.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <istream>
#include <ostream>

namespace shelter::app {
namespace {

using Json = nlohmann::ordered_json;

// Steps beyond this are a typo, not a request (a day of frames at 60 a second is ~5e6).
constexpr std::uint64_t kMaxStep = 100'000'000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void Answer(std::ostream& out, const Json& answer) {
  // Error answers echo input, which may not be valid UTF-8; by default dump would throw on that,
  // here the bad bytes are replaced.
  out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out.flush();
}

void Error(std::ostream& out, const std::string& message) { Answer(out, Json{{"error", message}}); }

Json Clock(const ControlHooks& hooks) {
  return Json{{"frame", hooks.frameCount()}, {"time", StateDump::Number(hooks.time())}};
}

}  // namespace

void RunControl(std::istream& in, std::ostream& out, const ControlHooks& hooks) {
  std::string raw;
  int number = 0;
  bool ended = false;
  while (std::getline(in, raw)) {
    ++number;
    const std::string_view line = Trim(raw);
    // Such lines get no answer but still count in `number`. "#5 quit" is therefore skipped, not
    // read as an event at a frame.
    if (line.empty() || line.front() == '#') continue;
    const std::string_view verb = line.substr(0, line.find_first_of(" \t"));
    const std::string_view rest = Trim(line.substr(verb.size()));
    if (verb == "quit") {
      if (!rest.empty()) {
        Error(out, "quit takes nothing after it");
        continue;
      }
      Json answer = Clock(hooks);
      answer["quit"] = true;
      Answer(out, answer);
      return;
    }
    // With a file name after it, dump falls through and is handled as a script event.
    if (verb == "dump" && rest.empty()) {
      out << hooks.dump() << '\n';
      out.flush();
      continue;
    }
    if (verb == "step") {
      std::uint64_t n = 0;
      const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
      if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || n == 0 || n > kMaxStep) {
        Error(out, "step needs a number of frames from 1 to 100000000, got \"" + std::string(rest) + "\"");
        continue;
      }
      // Stops at the first frame that reports the end, so the clock in the answer may show fewer
      // frames than were asked for.
      for (std::uint64_t i = 0; i < n && !ended; ++i) ended = !hooks.frame();
      Json answer = Clock(hooks);
      if (ended) answer["ended"] = true;
      Answer(out, answer);
      if (ended) return;
      continue;
    }
    // Anything else is a script event without its time.
    ScriptEvent e;
    try {
      e = InputScript::ParseLine("#0 " + std::string(line), "control", number);
    } catch (const ScriptError& error) {
      std::string message = error.what();
      // Takes the added time out of the quoted line: "control:3: ...: #0 jump" becomes "control:3:
      // ...: jump".
      if (const auto at = message.rfind(": #0 "); at != std::string::npos) message.erase(at + 2, 3);
      Error(out, message);
      continue;
    }
    if (e.kind == ScriptEvent::Kind::Seed) {
      Error(out, "seed: the run has started; pass --seed");
      continue;
    }
    if (std::string why = hooks.check(e); !why.empty()) {
      Error(out, why);
      continue;
    }
    hooks.push(std::move(e));
    Answer(out, Json{{"ok", true}});
  }
}

}  // namespace shelter::app
