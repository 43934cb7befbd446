#pragma once
// The default analytics sink: appends one JSON object per event, one line each, to
// kFileName in the data folder, and flushes after every event so a crash loses nothing
// already sent. Each line holds the game time, the kind, the name, the status, the value
// and the parameters (docs/analytics.md).
//
// A file that cannot be opened costs one error line: events are then dropped and the
// social service reports itself not initialised. A write that fails later is logged once.
#include "engine/platform/Analytics.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace shelter {

class JsonLinesAnalyticsSink final : public IAnalyticsSink {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit JsonLinesAnalyticsSink(std::string_view folder);
  ~JsonLinesAnalyticsSink() override;
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  void Send(const AnalyticsEvent& event) override;
  bool SocialInitialized() const override { return file_ != nullptr; }

  const std::string& path() const { return path_; }
  // One event as the file holds it, without the line end.
  static std::string Line(const AnalyticsEvent& event);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool reportedWriteError_ = false;
};

}  // namespace shelter
