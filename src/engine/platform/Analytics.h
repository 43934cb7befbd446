#pragma once
// The game's analytics events and the sink they go to. Three kinds of event reach three
// services on a phone: progression events (a level started or completed), design events
// (a name, optionally carrying a number) and social app events (a name with a parameter
// dictionary). Here they all go through one interface to local sinks: the JSON-lines file
// in the data folder by default, a recording sink in tests. Nothing leaves the machine.
//
// Without an installed sink the null sink answers: everything is dropped, the social
// service reports itself initialised.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace shelter {

enum class AnalyticsKind : std::uint8_t { Progression, Design, Social };

// The values of the publisher's progression status.
enum class ProgressionStatus : std::uint8_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

std::string_view AnalyticsKindName(AnalyticsKind kind);
std::string_view ProgressionStatusName(ProgressionStatus status);

using AnalyticsParameter = std::pair<std::string, std::variant<std::int64_t, std::string>>;

struct AnalyticsEvent {
  // Seconds of the game clock when the event was sent.
  double time = 0;
  AnalyticsKind kind = AnalyticsKind::Design;
  std::string name;
  // Progression events only.
  ProgressionStatus status = ProgressionStatus::Undefined;
  // The score of a progression event, the number of a design event; absent otherwise.
  std::optional<double> value;
  // Social app events only, in the order given.
  std::vector<AnalyticsParameter> parameters;
};

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  // May throw; the game's analytics helper catches and logs.
  virtual void Send(const AnalyticsEvent& event) = 0;
  // Whether the social service can take app events now.
  virtual bool SocialInitialized() const = 0;
};

class NullAnalyticsSink final : public IAnalyticsSink {
 public:
  void Send(const AnalyticsEvent&) override {}
  bool SocialInitialized() const override { return true; }
};

namespace Analytics {

// The social service's name, as its " isn't initialized." error names it.
inline constexpr std::string_view kSocialServiceName = "SocialAppEvents";

// The design-event name rule: one to five parts separated by ':', each part 1 to 64
// characters from letters, digits, space and - _ . ( ) ! ?
bool IsValidDesignEventName(std::string_view name);

// The installed sink, or the null sink.
IAnalyticsSink& Sink();
// Installs a sink the caller keeps alive; null restores the null sink.
void SetSink(IAnalyticsSink* sink);

// Sends through the installed sink. A design event whose name breaks the rule is dropped
// with a validation line in the log, as the design service does. Sink errors propagate.
void Send(const AnalyticsEvent& event);

}  // namespace Analytics

// Installs a sink for the lifetime of a scope and restores the previous one after.
class ScopedAnalyticsSink {
 public:
  explicit ScopedAnalyticsSink(IAnalyticsSink& sink);
  ~ScopedAnalyticsSink();
  ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
  ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

 private:
  IAnalyticsSink* previous_;
};

}  // namespace shelter
