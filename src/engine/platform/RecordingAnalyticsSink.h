#pragma once
// An analytics sink that keeps every event it is sent, for tests. It can pretend that the
// social service is not initialised, or fail on every send.
#include "engine/platform/Analytics.h"

#include <string_view>
#include <vector>

namespace shelter {

class RecordingAnalyticsSink final : public IAnalyticsSink {
 public:
  bool socialInitialized = true;
  // When set, Send throws std::runtime_error after recording.
  bool failing = false;

  void Send(const AnalyticsEvent& event) override;
  bool SocialInitialized() const override { return socialInitialized; }

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  std::vector<AnalyticsEvent> Of(AnalyticsKind kind) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace shelter
