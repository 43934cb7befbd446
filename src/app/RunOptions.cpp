#include "app/RunOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace shelter::app {
namespace {

bool ParseScreen(const std::string& text, glm::ivec2& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0;
  int h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [p1, e1] = std::from_chars(begin, begin + x, w);
  auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
  if (e1 != std::errc() || e2 != std::errc() || p1 != begin + x || p2 != end) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

// "X,Y,W,H": four integers, the rectangle non-empty and not negative.
bool ParseSafeArea(const std::string& text, glm::vec4& out) {
  int values[4] = {0, 0, 0, 0};
  const char* p = text.data();
  const char* const end = p + text.size();
  for (int i = 0; i < 4; ++i) {
    auto [next, ec] = std::from_chars(p, end, values[i]);
    if (ec != std::errc() || values[i] < 0 || values[i] > 16384) return false;
    p = next;
    if (i < 3) {
      if (p == end || *p != ',') return false;
      ++p;
    }
  }
  if (p != end || values[2] == 0 || values[3] == 0) return false;
  out = glm::vec4(values[0], values[1], values[2], values[3]);
  return true;
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  RunOptions& o = parsed.options;
  CLI::App cli{"Shelter: clean up the animal shelter."};
  cli.name("shelter");
  std::uint64_t frames = 0;
  double seconds = 0;
  std::uint32_t seed = 0;
  std::string screen;
  std::string safeArea;
  cli.add_option("--scene", o.scenePath, "scene file; default: the bundled shelter");
  cli.add_option("--data-dir", o.dataDir, "the persistent data folder; default: the per-user data folder");
  cli.add_flag("--headless", o.headless, "no window, fixed frame time, nothing drawn");
  auto* framesOpt = cli.add_option("--frames", frames, "quit through the normal quit path after N frames");
  auto* secondsOpt = cli.add_option("--seconds", seconds, "quit through the normal quit path after S seconds of game time")
                         ->check(CLI::NonNegativeNumber);
  cli.add_option("--dt", o.dt, "the headless frame time in seconds; default 1/60")->check(CLI::Range(1e-6, 10.0));
  cli.add_option("--screen", screen, "screen size in pixels, WxH; default 1280x720");
  cli.add_option("--input", o.inputPath, "scripted input file (see docs/cli.md)");
  auto* seedOpt = cli.add_option("--seed", seed, "random seed; the headless default is 1");
  cli.add_option("--dump-state", o.dumpStatePath, "write the game state as JSON when the run ends");
  cli.add_option("--screenshot", o.screenshotPath, "desktop: write a PNG of the last frame drawn");
  cli.add_option("--log", o.logPath, "write the log to FILE as well");
  cli.add_flag("--debug-draw", o.debugDraw, "desktop: start with the debug drawing on (F3 toggles it)");
  cli.add_option("--safe-area", safeArea,
                 "pretend the screen's safe area is this rectangle, X,Y,W,H in pixels from the bottom left (a notch)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    parsed.exitCode = kExitOk;
    parsed.output = cli.help();
    return parsed;
  } catch (const CLI::ParseError& e) {
    parsed.exitCode = kExitBadInput;
    parsed.error = std::string("shelter: ") + e.what() + "\nRun with --help for the options.";
    return parsed;
  }
  if (*framesOpt) o.frames = frames;
  if (*secondsOpt) o.seconds = seconds;
  if (*seedOpt) o.seed = seed;
  if (!screen.empty() && !ParseScreen(screen, o.screen)) {
    parsed.exitCode = kExitBadInput;
    parsed.error = "shelter: --screen: expected WxH in pixels (e.g. 1280x720), got \"" + screen + "\"";
    return parsed;
  }
  if (glm::vec4 area; !safeArea.empty()) {
    if (!ParseSafeArea(safeArea, area)) {
      parsed.exitCode = kExitBadInput;
      parsed.error = "shelter: --safe-area: expected X,Y,W,H in pixels (e.g. 0,0,1280,660), got \"" + safeArea + "\"";
      return parsed;
    }
    o.safeArea = area;
  }
  return parsed;
}

}  // namespace shelter::app
