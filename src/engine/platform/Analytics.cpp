/*
 * Passes analytics events to the installed sink, or to a shared fallback when there is none. Send
 * checks the names of design events first and drops a bad one with a warning; other kinds go
 * through unchecked. SetSink replaces the sink outright, while ScopedAnalyticsSink puts the
 * previous one back when it ends.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace shelter {
namespace {

NullAnalyticsSink& NullSink() {
  static NullAnalyticsSink sink;
  return sink;
}

// Not owned: a sink must outlive its time here. Null selects the fallback.
IAnalyticsSink* installed = nullptr;

constexpr std::size_t kMaxDesignParts = 5;
constexpr std::size_t kMaxDesignPartLength = 64;

bool IsDesignNameCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view(" -_.()!?").find(c) != std::string_view::npos;
}

}  // namespace

std::string_view AnalyticsKindName(AnalyticsKind kind) {
  switch (kind) {
    case AnalyticsKind::Progression: return "progression";
    case AnalyticsKind::Design: return "design";
    case AnalyticsKind::Social: return "social";
  }
  return "unknown";
}

std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Undefined: return "Undefined";
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Undefined";
}

namespace Analytics {

bool IsValidDesignEventName(std::string_view name) {
  std::size_t parts = 0;
  std::size_t begin = 0;
  while (true) {
    // The last part has no ':' after it, so min turns npos into the name's end. For "a:b", end is
    // 1, then 3, the size, and the name passes. "a:" fails on the empty part after its colon, as
    // does an empty name.
    const std::size_t end = std::min(name.find(':', begin), name.size());
    const std::string_view part = name.substr(begin, end - begin);
    if (++parts > kMaxDesignParts) return false;
    if (part.empty() || part.size() > kMaxDesignPartLength) return false;
    if (!std::all_of(part.begin(), part.end(), IsDesignNameCharacter)) return false;
    if (end == name.size()) return true;
    begin = end + 1;
  }
}

IAnalyticsSink& Sink() { return installed ? *installed : NullSink(); }

void SetSink(IAnalyticsSink* sink) { installed = sink; }

void Send(const AnalyticsEvent& event) {
  if (event.kind == AnalyticsKind::Design && !IsValidDesignEventName(event.name)) {
    Log::Warningf("Design event \"{}\" dropped: not 1 to 5 parts of 1 to 64 letters, digits, spaces or -_.()!? "
                  "separated by ':'",
                  event.name);
    return;
  }
  Sink().Send(event);
}

}  // namespace Analytics

// Scopes must end in reverse order, since each restores the sink it found.
ScopedAnalyticsSink::ScopedAnalyticsSink(IAnalyticsSink& sink) : previous_(installed) { installed = &sink; }

ScopedAnalyticsSink::~ScopedAnalyticsSink() { installed = previous_; }

}  // namespace shelter
