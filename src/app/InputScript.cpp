/*
 * Turns script text into a list of events with two sorted indexes, then hands the events out as
 * the run's clock and frame count advance. Parsing goes line by line: the comment is stripped, the
 * time is read, then the verb, which picks a reader for the remaining words. A problem leaves as a
 * ScriptError with the name, line number and text, so the first bad line ends the parse. The
 * cursor keeps one position in each index and merges what is due back into file order.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace shelter::app {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A '#' at the start of the line followed by a digit is a frame time; any other '#' at
// the start or after a blank starts a comment (so paths may contain '#').
std::string_view StripComment(std::string_view line) {
  // For example, "5 click A/B#2 # open" keeps "5 click A/B#2 ": the first '#' follows a letter,
  // the second a blank.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '#') continue;
    // Only the first column counts, so "#150 quit" is kept whole while "# 150" and a lone "#"
    // become empty. The size test keeps the look-ahead inside the view.
    const bool frameTime = i == 0 && i + 1 < line.size() && IsDigit(line[i + 1]);
    if (frameTime) continue;
    if (i == 0 || IsSpace(line[i - 1])) return line.substr(0, i);
  }
  return line;
}

// Splits off the next blank-separated word.
std::string_view NextWord(std::string_view& rest) {
  // Trimming before and after the word leaves `rest` either empty or starting at the next word,
  // which End and ReadText rely on.
  rest = Trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest = Trim(rest.substr(end));
  return word;
}

bool ParseDouble(std::string_view word, double& out) {
  if (word.empty()) return false;
  // The whole word must be used up, so "2.5s" is refused. from_chars also accepts "inf" and "nan",
  // hence the isfinite test. `out` may have been written even when the result is false.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool ParseKey(std::string_view word, Key& out) {
  static constexpr std::array<std::pair<std::string_view, Key>, 6> kKeys{{{"left", Key::Left},
                                                                           {"right", Key::Right},
                                                                           {"up", Key::Up},
                                                                           {"down", Key::Down},
                                                                           {"escape", Key::Escape},
                                                                           {"space", Key::Space}}};
  for (const auto& [name, key] : kKeys) {
    if (name != word) continue;
    out = key;
    return true;
  }
  return false;
}

class LineReader {
 public:
  // Keeps views, not copies, so the name and the text must outlive the reader.
  LineReader(std::string_view name, int number, std::string_view text) : name_(name), number_(number), text_(text) {}

  // Never returns, so a reader may use its values after a failed check without a return, and Read
  // can end on a call to it. It quotes the full line, comment included.
  [[noreturn]] void Fail(std::string_view problem) const {
    throw ScriptError(fmt::format("{}:{}: {}: {}", name_, number_, problem, Trim(text_)));
  }

  ScriptEvent Read() const {
    std::string_view rest = Trim(StripComment(text_));
    ScriptEvent e;
    e.line = number_;
    // The time must be read before the verb: the dt and seed readers test `atFrame` and `frame`.
    ReadTime(NextWord(rest), e);
    const std::string_view verb = NextWord(rest);
    if (verb == "key") return ReadKey(rest, e);
    if (verb == "pointer") return ReadPointer(rest, e);
    if (verb == "click") return ReadText(rest, e, ScriptEvent::Kind::Click, "click needs the path of a UI object");
    if (verb == "dump") return ReadText(rest, e, ScriptEvent::Kind::Dump, "dump needs a file name");
    if (verb == "focus") return ReadFocus(rest, e);
    if (verb == "dt") return ReadFrameTime(rest, e);
    if (verb == "seed") return ReadSeed(rest, e);
    if (verb == "screen") return ReadScreen(rest, e);
    if (verb == "axis") return ReadAxis(rest, e);
    if (verb == "touches") return ReadTouches(rest, e);
    if (verb == "quit") {
      e.kind = ScriptEvent::Kind::Quit;
      End(rest);
      return e;
    }
    if (verb.empty()) Fail("an event is missing after the time");
    Fail(fmt::format("unknown event \"{}\" (expected key, pointer, click, focus, quit, dump, dt, seed, screen, axis or touches)", verb));
  }

 private:
  void ReadTime(std::string_view word, ScriptEvent& e) const {
    if (word.starts_with('#')) {
      const std::string_view digits = word.substr(1);
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), e.frame);
      // "#12x" stops short of the end and a number beyond 64 bits sets `ec`; both are refused.
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        Fail("expected a frame number after '#'");
      e.atFrame = true;
      return;
    }
    // The empty word of a blank or comment-only line fails here too. Parse skips such lines
    // beforehand, ParseLine does not.
    if (!ParseDouble(word, e.time) || e.time < 0)
      Fail("expected a time in seconds (2.5) or a frame (#150) at the start of the line");
  }

  ScriptEvent ReadKey(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::Key;
    const std::string_view name = NextWord(rest);
    if (!ParseKey(name, e.key)) Fail(fmt::format("unknown key \"{}\" (expected left, right, up, down, escape or space)", name));
    const std::string_view state = NextWord(rest);
    if (state != "down" && state != "up") Fail("expected down or up after the key");
    e.down = state == "down";
    End(rest);
    return e;
  }

  ScriptEvent ReadPointer(std::string_view rest, ScriptEvent& e) const {
    const std::string_view action = NextWord(rest);
    if (action == "down") {
      e.kind = ScriptEvent::Kind::PointerDown;
    } else if (action == "move") {
      e.kind = ScriptEvent::Kind::PointerMove;
    } else if (action == "up") {
      e.kind = ScriptEvent::Kind::PointerUp;
    } else {
      Fail("expected pointer down, move or up");
    }
    double x = 0;
    double y = 0;
    // The || runs left to right, so the first word is x and the second y; a missing word is empty
    // and fails.
    if (!ParseDouble(NextWord(rest), x) || !ParseDouble(NextWord(rest), y) || std::fabs(x) > 1e7 || std::fabs(y) > 1e7)
      Fail("expected the point as two numbers, x y in pixels from the bottom left");
    e.point = {static_cast<float>(x), static_cast<float>(y)};
    End(rest);
    return e;
  }

  ScriptEvent ReadText(std::string_view rest, ScriptEvent& e, ScriptEvent::Kind kind, std::string_view missing) const {
    e.kind = kind;
    if (rest.empty()) Fail(missing);
    // Takes everything left, inner blanks included, so "3 click Menu/Play Button" gives "Menu/Play
    // Button". Nothing can remain for End to check.
    e.text = std::string(rest);
    return e;
  }

  ScriptEvent ReadFocus(std::string_view rest, ScriptEvent& e) const {
    const std::string_view state = NextWord(rest);
    if (state == "lost") {
      e.kind = ScriptEvent::Kind::FocusLost;
    } else if (state == "gained") {
      e.kind = ScriptEvent::Kind::FocusGained;
    } else {
      Fail("expected focus lost or focus gained");
    }
    End(rest);
    return e;
  }

  ScriptEvent ReadFrameTime(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::FrameTime;
    if (!e.atFrame) Fail("dt needs a frame (#150) as its time");
    // Both limits are allowed; zero and negative steps fall below the lower one.
    if (!ParseDouble(NextWord(rest), e.seconds) || e.seconds < 1e-6 || e.seconds > 10)
      Fail("expected a frame time in seconds from 0.000001 to 10 after dt");
    End(rest);
    return e;
  }

  ScriptEvent ReadSeed(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::Seed;
    // Testing the frame alone is not enough: a timed event such as "0 seed 5" also has `frame` 0,
    // its default.
    if (!e.atFrame || e.frame != 0) Fail("seed belongs at frame #0");
    if (!ParseWhole(NextWord(rest), 4294967295ull, e.count)) Fail("expected a seed from 0 to 4294967295");
    End(rest);
    return e;
  }

  ScriptEvent ReadScreen(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::Screen;
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    // ParseWhole accepts 0, so empty sizes are refused separately. Whole numbers up to 16384
    // convert to float exactly.
    if (!ParseWhole(NextWord(rest), 16384, w) || !ParseWhole(NextWord(rest), 16384, h) || w == 0 || h == 0)
      Fail("expected the screen size as two whole numbers, width height in pixels");
    e.point = {static_cast<float>(w), static_cast<float>(h)};
    End(rest);
    return e;
  }

  ScriptEvent ReadAxis(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::MouseAxis;
    double x = 0;
    double y = 0;
    if (!ParseDouble(NextWord(rest), x) || !ParseDouble(NextWord(rest), y) || std::fabs(x) > 1e7 || std::fabs(y) > 1e7)
      Fail("expected the mouse movement as two numbers, dx dy in pixels");
    e.point = {static_cast<float>(x), static_cast<float>(y)};
    End(rest);
    return e;
  }

  ScriptEvent ReadTouches(std::string_view rest, ScriptEvent& e) const {
    e.kind = ScriptEvent::Kind::Touches;
    if (!ParseWhole(NextWord(rest), 10, e.count)) Fail("expected the number of fingers down, 0 to 10");
    End(rest);
    return e;
  }

  static bool ParseWhole(std::string_view word, std::uint64_t max, std::uint64_t& out) {
    // Digits only, so signs, points and exponents are refused before the conversion; a number too
    // large for 64 bits then fails through `ec` instead of wrapping.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out <= max;
  }

  void End(std::string_view rest) const {
    // Catches words the event did not use: "#5 quit now" fails on "now".
    if (!rest.empty()) Fail(fmt::format("unexpected \"{}\" at the end of the line", rest));
  }

  std::string_view name_;
  int number_;
  std::string_view text_;
};

}  // namespace

ScriptEvent InputScript::ParseLine(std::string_view line, std::string_view name, int number) {
  return LineReader(name, number, line).Read();
}

InputScript InputScript::Parse(std::string_view text, std::string_view name) {
  InputScript script;
  int number = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    // Without a final newline `newline` is npos and substr takes the rest. The '\r' of a Windows
    // line ending counts as a blank and is trimmed later.
    const std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // Counted before blank lines are skipped, so error messages give the line's real place in the
    // file.
    ++number;
    if (Trim(StripComment(line)).empty()) continue;
    script.events_.push_back(LineReader(name, number, line).Read());
  }
  // Positions stay right when `events_` reallocates or the script is copied or moved. They are
  // added in ascending order, which the stable sorts below keep for equal keys: times 2, 1, 2 give
  // 1, 0, 2.
  for (std::uint32_t i = 0; i < script.events_.size(); ++i)
    (script.events_[i].atFrame ? script.byFrame_ : script.byTime_).push_back(i);
  const auto& events = script.events_;
  std::stable_sort(script.byTime_.begin(), script.byTime_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return events[a].time < events[b].time; });
  std::stable_sort(script.byFrame_.begin(), script.byFrame_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return events[a].frame < events[b].frame; });
  return script;
}

void ScriptCursor::TakeDue(double nextTime, std::uint64_t nextFrame, std::vector<std::uint32_t>& due) {
  due.clear();
  const auto& events = script_->events();
  const auto& byTime = script_->byTime();
  const auto& byFrame = script_->byFrame();
  // The same tolerance as ever: an event at 0.5 s is due in the frame ending at 0.5 s
  // even when the frame times add up to a hair less.
  while (nextByTime_ < byTime.size() && events[byTime[nextByTime_]].time <= nextTime + 1e-9)
    due.push_back(byTime[nextByTime_++]);
  // Marks where the timed events end and the frame events begin. Say the file holds "#30", "0.5",
  // "0.4" as events 0, 1, 2 and all are due: the loops collect 2, 1, then 0; sorting each part
  // gives 1, 2 and 0, and the merge gives 0, 1, 2.
  const std::size_t timed = due.size();
  while (nextByFrame_ < byFrame.size() && events[byFrame[nextByFrame_]].frame <= nextFrame)
    due.push_back(byFrame[nextByFrame_++]);
  // Several due at once apply in file order.
  if (timed > 1) std::sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(timed));
  if (due.size() - timed > 1) std::sort(due.begin() + static_cast<std::ptrdiff_t>(timed), due.end());
  // The merge needs both parts sorted by position, so it must follow the two sorts; with one part
  // empty there is nothing to do.
  if (timed > 0 && timed < due.size()) std::inplace_merge(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(timed), due.end());
}

bool ScriptCursor::finished() const {
  // True once all events have been handed out, whether or not the caller has applied them; an
  // empty script is finished from the start.
  return nextByTime_ >= script_->byTime().size() && nextByFrame_ >= script_->byFrame().size();
}

}  // namespace shelter::app
