/*
 * Appends a copy of each event to a vector in the order sent; Of returns copies of one kind, in
 * that same order.
 */
#include "engine/platform/RecordingAnalyticsSink.h"

#include <stdexcept>

namespace shelter {

void RecordingAnalyticsSink::Send(const AnalyticsEvent& event) {
  events_.push_back(event);
  if (failing) throw std::runtime_error("recording analytics sink: failing on purpose");
}

std::vector<AnalyticsEvent> RecordingAnalyticsSink::Of(AnalyticsKind kind) const {
  std::vector<AnalyticsEvent> out;
  for (const AnalyticsEvent& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace shelter
