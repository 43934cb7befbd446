/*
 * Checks how input scripts turn text into events, and how a cursor then hands those events out
 * frame by frame. Parsing keeps events in file order with their line numbers, and a bad line
 * raises an error that gives file, line and problem. The cursor tests feed parsed scripts through
 * rising times and frame numbers, since an event can be due by either. A cursor remembers what it
 * has handed out, so one cursor has to serve a whole run.
 */
#include "app/InputScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace shelter::app {
namespace {

using Kind = ScriptEvent::Kind;
using ::testing::HasSubstr;

TEST(InputScriptTest, ReadsEveryEventOfTheFormat) {
  // The script mixes in what the parser must skip or tolerate: a comment line, a blank line, a
  // carriage return before the newline, and comments after an event.
  const auto script = InputScript::Parse(
      "# a comment line\n"
      "\n"
      "0.5   key right down\n"
      "1.5   key right up\r\n"
      "2     pointer down 400 300\n"
      "2.1   pointer move 520.5 -3\n"
      "2.5   pointer up 520 300   # release\n"
      "3.0   click HUD/Canvas/Some Button#2   # spaces and '#' inside a path\n"
      "4.0   focus lost\n"
      "4.5   focus gained\n"
      "#150  dump state at 6s.json\n"
      "9.0   quit\n",
      "in.txt");
  const auto& e = script.events();
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].kind, Kind::Key);
  EXPECT_EQ(e[0].key, Key::Right);
  EXPECT_TRUE(e[0].down);
  EXPECT_DOUBLE_EQ(e[0].time, 0.5);
  EXPECT_EQ(e[0].line, 3);
  EXPECT_FALSE(e[1].down);
  EXPECT_EQ(e[2].kind, Kind::PointerDown);
  EXPECT_EQ(e[2].point, glm::vec2(400, 300));
  EXPECT_EQ(e[3].kind, Kind::PointerMove);
  EXPECT_EQ(e[3].point, glm::vec2(520.5f, -3));
  EXPECT_EQ(e[4].kind, Kind::PointerUp);
  EXPECT_EQ(e[5].kind, Kind::Click);
  // The '#' in "Button#2" follows a letter and stays in the path, while the one after spaces
  // starts a comment that is cut off with the spaces before it.
  EXPECT_EQ(e[5].text, "HUD/Canvas/Some Button#2");
  EXPECT_EQ(e[6].kind, Kind::FocusLost);
  EXPECT_EQ(e[7].kind, Kind::FocusGained);
  EXPECT_EQ(e[8].kind, Kind::Dump);
  // A leading '#' with a number gives a frame instead of a time, here 150.
  EXPECT_TRUE(e[8].atFrame);
  EXPECT_EQ(e[8].frame, 150u);
  EXPECT_EQ(e[8].text, "state at 6s.json");
  EXPECT_EQ(e[9].kind, Kind::Quit);
}

TEST(InputScriptTest, NamesTheFileAndLineOfALineItCannotRead) {
  // Each line is paired with a piece of the message it must cause. Several sit just past a limit:
  // 4294967296 is one more than a 32-bit seed can hold, and a frame time of 0 is refused as well
  // as 11.
  const std::pair<const char*, const char*> bad[] = {
      {"soon key right down", "expected a time"},
      {"-1 quit", "expected a time"},
      {"#12x quit", "frame number"},
      {"1.0", "event is missing"},
      {"1.0 jump", "unknown event \"jump\""},
      {"1.0 key shift down", "unknown key \"shift\""},
      {"1.0 key left sideways", "down or up"},
      {"1.0 pointer down 400", "two numbers"},
      {"1.0 pointer down 400 nan", "two numbers"},
      {"1.0 pointer tap 1 2", "pointer down, move or up"},
      {"1.0 pointer up 1 2 3", "unexpected \"3\""},
      {"1.0 click", "path of a UI object"},
      {"1.0 dump", "file name"},
      {"1.0 focus maybe", "focus lost or focus gained"},
      {"1.0 quit now", "unexpected \"now\""},
      {"1.0 dt 0.02", "dt needs a frame"},
      {"#3 dt 0", "frame time in seconds"},
      {"#3 dt 11", "frame time in seconds"},
      {"#3 seed 4", "seed belongs at frame #0"},
      {"#0 seed 4294967296", "expected a seed"},
      {"#0 screen 1280", "screen size"},
      {"#0 screen 0 720", "screen size"},
      {"1.0 axis 3", "mouse movement"},
      {"1.0 touches 11", "fingers"},
  };
  for (const auto& [line, problem] : bad) {
    try {
      // Two good lines go first, one of them a comment, so the bad line is always the third and
      // the expected prefix is the same for all cases.
      InputScript::Parse(std::string("0 quit\n# fine\n") + line + "\n", "in.txt");
      // Reached only if the parser accepted the line, which would otherwise pass unnoticed.
      ADD_FAILURE() << "read without an error: " << line;
    } catch (const ScriptError& e) {
      EXPECT_THAT(e.what(), HasSubstr("in.txt:3: ")) << line;
      EXPECT_THAT(e.what(), HasSubstr(problem)) << line;
      EXPECT_THAT(e.what(), HasSubstr(line)) << line;
    }
  }
}

// Lines' positions in the file of the events due in each of a run's frames, as the
// runner applies them.
std::vector<std::vector<std::uint32_t>> DuePerFrame(const InputScript& script, int frames, double dt) {
  ScriptCursor cursor(script);
  std::vector<std::vector<std::uint32_t>> result;
  std::vector<std::uint32_t> due;
  for (int f = 1; f <= frames; ++f) {
    // The time is a product of the frame number, not a running sum, and frames count from 1.
    // TakeDue replaces the contents of the list, so a frame with nothing due adds an empty entry.
    cursor.TakeDue(dt * f, static_cast<std::uint64_t>(f), due);
    result.push_back(due);
  }
  return result;
}

TEST(ScriptCursorTest, HandsOutEachEventOnceInFileOrderWhenItBecomesDue) {
  // Out of order in the file, times and frames mixed, two lines due together.
  const auto script = InputScript::Parse(
      "0.3   key right down\n"   // 0: frame 3
      "#2    key left down\n"    // 1: frame 2
      "0.1   key up down\n"      // 2: frame 1
      "#3    key down down\n"    // 3: frame 3, after line 0 in file order
      "0.25  key space down\n"   // 4: frame 3 (0.25 <= 0.3)
      "#1    key escape down\n"  // 5: frame 1, after line 2
      "0.2   key left up\n"      // 6: frame 2, after line 1 in file order
      "9     quit\n",            // 7: never within the run
      "in.txt");
  // Four frames of 0.1 s. The numbers expected below are positions counted from 0, as marked
  // beside the script, unlike the line numbers of events.
  const auto due = DuePerFrame(script, 4, 0.1);
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(due[0], (V{2, 5}));
  EXPECT_EQ(due[1], (V{1, 6}));
  EXPECT_EQ(due[2], (V{0, 3, 4}));
  EXPECT_EQ(due[3], V{});
  // A time a hair short of an event's still counts, as the frame times add up in floats.
  ScriptCursor cursor(script);
  std::vector<std::uint32_t> taken;
  // Frame 0 keeps the events set for frame 1 out, so only the time can release event 2.
  cursor.TakeDue(0.1 - 1e-12, 0, taken);
  EXPECT_EQ(taken, V{2});
  EXPECT_FALSE(cursor.finished());
  cursor.TakeDue(10.0, 10, taken);
  // One late call releases all that is left in file order, not in the order the events fell due,
  // and leaves out event 2, which was already taken.
  EXPECT_EQ(taken, (V{0, 1, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(cursor.finished());
}

// The lines a recorded session adds: its seed, screen and frame times, raw mouse movement
// and the finger count.
TEST(InputScriptTest, ReadsTheLinesOfARecordedSession) {
  const auto script = InputScript::Parse(
      "#0 seed 4294967295\n#0 screen 1024 600\n#1 dt 0.0166666675\n#7 axis -2.5 3\n#7 touches 2\n", "rec.txt");
  const auto& e = script.events();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].kind, Kind::Seed);
  // The largest 32-bit value must survive without wrapping or turning negative.
  EXPECT_EQ(e[0].count, 4294967295u);
  EXPECT_EQ(e[1].kind, Kind::Screen);
  EXPECT_EQ(e[1].point, glm::vec2(1024, 600));
  EXPECT_EQ(e[2].kind, Kind::FrameTime);
  // The time is read as a double, so it is narrowed before the comparison. The double itself
  // differs from the float's exact value.
  EXPECT_EQ(static_cast<float>(e[2].seconds), 1.f / 60.f) << "nine digits give back the float";
  EXPECT_EQ(e[3].kind, Kind::MouseAxis);
  EXPECT_EQ(e[3].point, glm::vec2(-2.5f, 3));
  EXPECT_EQ(e[4].kind, Kind::Touches);
  EXPECT_EQ(e[4].count, 2u);
}

}  // namespace
}  // namespace shelter::app
