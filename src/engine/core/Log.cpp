/*
 * Sends each log line to the live captures, the stderr console and an optional file. One LogState,
 * built on first use, holds all three targets, and its mutex covers both writing to them and
 * changing them. Captures register their own address on construction and leave on destruction, and
 * each guards its lines with a second mutex, which Write takes inside the first.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace shelter {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  std::vector<LogCapture*> captures;
  bool consoleEnabled = true;

  LogState() {
    console = std::make_shared<spdlog::logger>("shelter", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    console->set_pattern("[%l] %v");
    console->set_level(spdlog::level::info);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

namespace Log {

// Captures get the line first and unfiltered; the console then applies its own level, so at the
// default info level a Debug line reaches captures and the file but not stderr.
void Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  for (auto* c : s.captures) c->Append(level, text);
  if (s.consoleEnabled) s.console->log(ToSpd(level), text);
  if (s.file) s.file->log(ToSpd(level), text);
}

void Exception(const std::exception& e) { Write(LogLevel::Error, std::string("Exception: ") + e.what()); }

void SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = enabled;
}

bool SetFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) s.file->flush();
  // The old file is released before the new path is looked at, so a failed open leaves mirroring
  // off rather than going back to the previous file.
  s.file.reset();
  if (path.empty()) return true;
  try {
    // The true argument truncates: a file already at this path is emptied.
    s.file = std::make_shared<spdlog::logger>("shelter-file",
                                              std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
    s.file->set_pattern("[%l] %v");
    s.file->set_level(spdlog::level::debug);
    // Debug is the lowest level ToSpd yields, so this flushes after each line and a crash does not
    // lose lines still sitting in the buffer.
    s.file->flush_on(spdlog::level::debug);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Log

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// Compares whole lines: "Saved" does not count a line reading "Saved 3".
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace shelter
