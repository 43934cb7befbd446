#pragma once
// The default analytics sink: appends one JSON object per event, one line each, to
// kFileName in the data folder, and flushes after every event so a crash loses nothing
// already sent. Each line holds the game time, the kind, the name, the status, the value
// and the parameters, and the game's version where the sink was given one
// (docs/analytics.md).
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

  // `version`, when given, goes into every line: events of different versions of the game
  // can be told apart in one file.
  explicit JsonLinesAnalyticsSink(std::string_view folder, std::string_view version = {});
  ~JsonLinesAnalyticsSink() override;
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  void Send(const AnalyticsEvent& event) override;
  bool SocialInitialized() const override { return file_ != nullptr; }

  const std::string& path() const { return path_; }
  // One event as the file holds it, without the line end.
  static std::string Line(const AnalyticsEvent& event, std::string_view version = {});

 private:
  std::string path_;
  std::string version_;
  std::FILE* file_ = nullptr;
  bool reportedWriteError_ = false;
};

}  // namespace shelter
