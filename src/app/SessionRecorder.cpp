/*
 * Builds an input script in memory, one line per event, stamped with the current frame number. It
 * observes the InputState and the application's focus changes, and each callback appends at once,
 * so the lines keep the order of arrival. StartFrame must come before a frame's input, because it
 * sets the number those lines carry. The InputState has to outlive the recorder, whose destructor
 * detaches from it.
 */
#include "app/SessionRecorder.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <array>

namespace shelter::app {
namespace {

// Nine significant digits give back the same float when read.
std::string Point(glm::vec2 p) { return fmt::format("{:.9g} {:.9g}", p.x, p.y); }

// Indexed by the value of Key with no range check, so the order must follow the enumerators.
constexpr std::array<const char*, 6> kKeyNames{"left", "right", "up", "down", "escape", "space"};

}  // namespace

SessionRecorder::SessionRecorder(Application& app, InputState& input, std::uint32_t seed)
    : app_(app), input_(input), lastScreen_(app.screenSize) {
  text_ = "# A recorded session: play it back with shelter --headless --input FILE\n";
  // The frame number is still 0 here, giving for example "#0 seed 1".
  Line(fmt::format("seed {}", seed));
  Line(fmt::format("screen {} {}", static_cast<int>(lastScreen_.x), static_cast<int>(lastScreen_.y)));
  input_.SetObserver(this);
  focus_ = app_.OnFocusChanged([this](bool focused) { Line(focused ? "focus gained" : "focus lost"); });
}

SessionRecorder::~SessionRecorder() { input_.SetObserver(nullptr); }

void SessionRecorder::Line(std::string_view event) { fmt::format_to(std::back_inserter(text_), "#{} {}\n", frame_, event); }

void SessionRecorder::StartFrame(std::uint64_t frame) {
  frame_ = frame;
  if (app_.screenSize != lastScreen_) {
    lastScreen_ = app_.screenSize;
    Line(fmt::format("screen {} {}", static_cast<int>(lastScreen_.x), static_cast<int>(lastScreen_.y)));
  }
}

void SessionRecorder::FrameReady(float dt) {
  // Catches a size change made since StartFrame.
  if (app_.screenSize != lastScreen_) {
    lastScreen_ = app_.screenSize;
    Line(fmt::format("screen {} {}", static_cast<int>(lastScreen_.x), static_cast<int>(lastScreen_.y)));
  }
  // Only changes are written: steps of 0.5, 0.5 and 0.25 give two lines.
  if (dt == lastDt_) return;
  lastDt_ = dt;
  Line(fmt::format("dt {:.9g}", dt));
}

std::string SessionRecorder::Finish(std::uint64_t framesRun) {
  // After 100 frames the last line is "#101 quit".
  frame_ = framesRun + 1;
  Line("quit");
  return text_;
}

void SessionRecorder::OnPointer(bool pressed, glm::vec2 position) {
  Line(fmt::format("pointer {} {}", pressed ? "down" : "up", Point(position)));
}

void SessionRecorder::OnPointerMove(glm::vec2 position) { Line("pointer move " + Point(position)); }

void SessionRecorder::OnKey(Key key, bool held) {
  Line(fmt::format("key {} {}", kKeyNames[static_cast<std::size_t>(key)], held ? "down" : "up"));
}

void SessionRecorder::OnMouseAxis(glm::vec2 delta) { Line("axis " + Point(delta)); }

void SessionRecorder::OnTouchCount(int count) { Line(fmt::format("touches {}", count)); }

}  // namespace shelter::app
