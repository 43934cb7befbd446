/*
 * Turns the command line into a ParsedOptions and says how the command ends when no run should
 * follow. CLI11 splits the arguments; the options with a number or a size are first taken as text
 * and then checked by the small parsers at the top, which write their result only when the whole
 * text is good. Help, version and errors set exitCode together with output or error.
 * EndedByOptions prints those and passes the status on, while an unset exitCode lets the run
 * start.
 */
#include "app/RunOptions.h"

#include "app/Version.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>

namespace shelter::app {
namespace {

// The range accepted for --dt, both ends included. The lower bound also rules out zero and
// negative steps.
constexpr double kMinDt = 1e-6;
constexpr double kMaxDt = 10.0;

// Reads "WxH" by splitting at the first x. Both sides must be whole numbers from 1 to 16384, and
// out stays as it was when the text is refused.
bool ParseScreen(const std::string& text, glm::ivec2& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0;
  int h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [p1, e1] = std::from_chars(begin, begin + x, w);
  auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
  // Both reads must end exactly where their part ends. "1280x720" stops at the x and at the end
  // and passes; in "1280x720x2" the second read stops at the second x, short of the end, and
  // fails, as does "1280x" with no digits to read.
  if (e1 != std::errc() || e2 != std::errc() || p1 != begin + x || p2 != end) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

// A whole number of 0 or more, in decimal digits only: "-1" is no count (an unsigned
// reader would wrap it to 2^64 - 1).
bool ParseCount(const std::string& text, std::uint64_t max, std::uint64_t& out) {
  // Besides signs, this refuses spaces, a decimal point and empty text, so "1e3" and "+5" are no
  // counts either.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits that do not fit 64 bits come back as an error from from_chars, and a value that fits is
  // still held to the caller's max.
  if (error != std::errc() || end != text.data() + text.size() || value > max) return false;
  out = value;
  return true;
}

// A finite decimal number (no NaN, no infinity, nothing beyond a double's range).
bool ParseFinite(const std::string& text, double& out) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan" as numbers, so isfinite has to refuse them; "1e999" already
  // fails with a range error, and "1.5s" leaves a rest before the end.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "X,Y,W,H": four integers, the rectangle non-empty and not negative.
bool ParseSafeArea(const std::string& text, glm::vec4& out) {
  int values[4] = {0, 0, 0, 0};
  const char* p = text.data();
  const char* const end = p + text.size();
  // Reads a number, then steps over the comma that must follow the first three. With "0,0,1280"
  // the third number ends at the end of the text, so the comma check fails before a fourth read.
  for (int i = 0; i < 4; ++i) {
    auto [next, ec] = std::from_chars(p, end, values[i]);
    if (ec != std::errc() || values[i] < 0 || values[i] > 16384) return false;
    p = next;
    if (i < 3) {
      if (p == end || *p != ',') return false;
      ++p;
    }
  }
  // Text after the fourth number is refused here, and so is a width or height of 0; negative
  // values were turned away in the loop.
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
  cli.footer(
      "Exit status: 0 after a normal quit; 1 for anything else that failed; 2 for bad arguments, a bad scene or\n"
      "an unusable file or folder named by an option; 3 when the run ended but its progress was not saved (its\n"
      "last save failed: a full disk, a read-only data folder).");
  // These are bound as text, not as numbers, so that the checks below decide what is accepted and
  // word the message.
  std::string frames;
  std::string seconds;
  std::string dt;
  std::string seed;
  std::string screen;
  std::string safeArea;
  std::string uiScale;
  cli.add_option("--scene", o.scenePath, "scene file; default: the bundled shelter");
  cli.add_option("--data-dir", o.dataDir, "the persistent data folder; default: the per-user data folder");
  cli.add_option("--config-dir", o.configDir,
                 "the folder of the preferences file; default: $XDG_CONFIG_HOME/shelter, or the --data-dir folder "
                 "when that is given");
  cli.add_flag("--headless", o.headless, "no window, fixed frame time, nothing drawn");
  auto* framesOpt = cli.add_option("--frames", frames, "quit through the normal quit path after N frames");
  auto* secondsOpt = cli.add_option(
      "--seconds", seconds,
      "quit through the normal quit path after S seconds of the run's clock (which goes on while the game is paused)");
  auto* dtOpt = cli.add_option("--dt", dt, "the headless frame time in seconds; default 1/60");
  cli.add_option("--screen", screen, "screen size in pixels, WxH; default 1280x720");
  cli.add_option("--input", o.inputPath, "scripted input file (see docs/cli.md)");
  auto* seedOpt = cli.add_option("--seed", seed, "random seed; the headless default is 1");
  cli.add_option("--dump-state", o.dumpStatePath, "write the game state as JSON when the run ends");
  cli.add_option("--screenshot", o.screenshotPath, "desktop: write a PNG of the last frame drawn");
  cli.add_option("--log", o.logPath, "write the log to FILE as well");
  cli.add_flag("--debug-draw", o.debugDraw, "desktop: start with the debug drawing on (F3 toggles it)");
  cli.add_option("--safe-area", safeArea,
                 "pretend the screen's safe area is this rectangle, X,Y,W,H in pixels from the bottom left (a notch)");
  auto* uiScaleOpt = cli.add_option("--ui-scale", uiScale,
                                    "screen pixels per UI unit (a phone's device pixel ratio), 0.5 to 8; default 1");
  cli.add_flag("--control", o.control,
               "lockstep control: commands on standard input, one JSON answer a line (see docs/cli.md)");
  cli.add_option("--record", o.recordPath, "write the session's input and frame times as an input script");
  cli.add_option("--record-audio", o.recordAudioPath,
                 "write the mixed sound of the run as a WAV file (48 kHz, 16-bit stereo), headless too");
  cli.add_flag("--autoplay", o.autoplay, "play the shelter to its end as a player would; exit 1 when stuck");
  auto* noUpgradesOpt = cli.add_flag("--no-upgrades", o.autoplayNoUpgrades,
                                     "with --autoplay: never buy a tool upgrade (to see what upgrades are worth)");
  auto* reportOpt = cli.add_option("--report", o.reportDir, "with --autoplay: write the balance report to DIR");
  std::string startLevel;
  auto* startLevelOpt = cli.add_option(
      "--start-level", startLevel,
      "developer: start at level N (its LevelIndex) from a save with the levels before it complete; needs a data "
      "folder without a save");
  cli.set_version_flag("--version", VersionLine(), "print the version and exit");
  // The order of the handlers matters: CLI11 derives its help and version exceptions from
  // ParseError, so a ParseError handler placed first would catch them and report --help as a bad
  // option.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    parsed.exitCode = kExitOk;
    parsed.output = cli.help();
    return parsed;
  } catch (const CLI::CallForVersion&) {
    parsed.exitCode = kExitOk;
    parsed.output = VersionLine() + "\n";
    return parsed;
  } catch (const CLI::ParseError& e) {
    parsed.exitCode = kExitBadInput;
    parsed.error = std::string("shelter: ") + e.what() + "\nRun with --help for the options.";
    return parsed;
  }
  // Keeps only the first problem: once exitCode is set, later messages are dropped, though the
  // remaining checks still run.
  const auto bad = [&parsed](std::string message) {
    if (parsed.exitCode) return;
    parsed.exitCode = kExitBadInput;
    parsed.error = "shelter: " + std::move(message);
  };
  // The option object tests true when it appeared on the command line, whatever its value, so an
  // empty text given to --frames is an error and not taken as absent.
  if (*framesOpt) {
    std::uint64_t n = 0;
    if (ParseCount(frames, std::numeric_limits<std::uint64_t>::max(), n)) o.frames = n;
    else bad("--frames: expected a whole number of frames, 0 or more, got " + Quoted(frames));
  }
  if (*secondsOpt) {
    double value = 0;
    if (ParseFinite(seconds, value) && value >= 0) o.seconds = value;
    else bad("--seconds: expected a number of seconds, 0 or more, got " + Quoted(seconds));
  }
  if (*dtOpt) {
    double value = 0;
    if (ParseFinite(dt, value) && value >= kMinDt && value <= kMaxDt) o.dt = value;
    else bad("--dt: expected a frame time in seconds from 0.000001 to 10, got " + Quoted(dt));
  }
  if (*seedOpt) {
    std::uint64_t value = 0;
    // The maximum passed in is that of 32 bits, so the cast below cannot cut anything off:
    // 4294967295 is kept and 4294967296 is refused.
    if (ParseCount(seed, std::numeric_limits<std::uint32_t>::max(), value)) o.seed = static_cast<std::uint32_t>(value);
    else bad("--seed: expected a whole number from 0 to 4294967295, got " + Quoted(seed));
  }
  o.screenGiven = !screen.empty();
  if (!screen.empty() && !ParseScreen(screen, o.screen))
    bad("--screen: expected WxH in pixels (e.g. 1280x720), got " + Quoted(screen));
  // Like --screen, this goes by the text: an empty value counts as not given and leaves the safe
  // area unset.
  if (glm::vec4 area; !safeArea.empty()) {
    if (ParseSafeArea(safeArea, area)) o.safeArea = area;
    else bad("--safe-area: expected X,Y,W,H in pixels (e.g. 0,0,1280,660), got " + Quoted(safeArea));
  }
  if (*uiScaleOpt) {
    double value = 0;
    if (ParseFinite(uiScale, value) && value >= 0.5 && value <= 8) o.uiScale = static_cast<float>(value);
    else bad("--ui-scale: expected pixels per UI unit from 0.5 to 8, got " + Quoted(uiScale));
  }
  if (*startLevelOpt) {
    std::uint64_t value = 0;
    // ParseCount lets 0 through, hence the extra test; its maximum is that of int, which keeps the
    // cast exact.
    if (ParseCount(startLevel, std::numeric_limits<int>::max(), value) && value > 0) o.startLevel = static_cast<int>(value);
    else bad("--start-level: expected a level's number, 1 or more, got " + Quoted(startLevel));
  }
  // Checks between options come last, after parsing, so the order in which they were typed makes
  // no difference.
  if (*reportOpt && !o.autoplay) bad("--report: needs --autoplay");
  if (*noUpgradesOpt && !o.autoplay) bad("--no-upgrades: needs --autoplay");
  if (o.autoplay && o.control) bad("--autoplay and --control: choose one");
  return parsed;
}

// Does nothing when exitCode is unset. The error gets its line end here, while the output already
// brings its own.
std::optional<int> EndedByOptions(const ParsedOptions& parsed) {
  if (!parsed.exitCode) return std::nullopt;
  std::fputs(parsed.output.c_str(), stdout);
  if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
  return parsed.exitCode;
}

std::string VersionLine() { return "shelter " + std::string(kVersion); }

bool Unattended(const RunOptions& o) {
  // frames and seconds are tested for being set, not for their value, so --frames 0 counts as
  // unattended too.
  return o.headless || o.frames || o.seconds || !o.screenshotPath.empty() || !o.inputPath.empty() || o.inputText ||
         o.control || o.autoplay;
}

}  // namespace shelter::app
