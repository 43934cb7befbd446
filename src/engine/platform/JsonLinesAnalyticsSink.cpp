/*
 * Turns each analytics event into one line of JSON text and appends it to a file held open for the
 * sink's lifetime. Send formats through the static Line, which touches no file, then writes and
 * flushes. A null file_ is the lasting mark of a failed open, which Send checks first.
 */
#include "engine/platform/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace shelter {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string_view folder, std::string_view version)
    : path_(FileStore::JoinPath(folder, kFileName)), version_(version) {
  // Append mode keeps the lines of earlier runs.
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) Log::Errorf("Analytics: cannot open \"{}\" ({}); events are not recorded", path_, std::strerror(errno));
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
  if (file_) std::fclose(file_);
}

std::string JsonLinesAnalyticsSink::Line(const AnalyticsEvent& event, std::string_view version) {
  // The ordered type keeps keys in the order they are set here; the plain json type would sort
  // them.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = event.time;
  line["kind"] = AnalyticsKindName(event.kind);
  line["name"] = event.name;
  line["status"] = event.kind == AnalyticsKind::Progression ? nlohmann::ordered_json(ProgressionStatusName(event.status))
                                                            : nlohmann::ordered_json(nullptr);
  line["value"] = event.value ? nlohmann::ordered_json(*event.value) : nlohmann::ordered_json(nullptr);
  // Starting from an object makes an event without parameters print {} and not null. A name given
  // twice keeps its last value.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  // No structured binding here: clang 14 cannot capture one in the lambda (the fuzz builds).
  for (const auto& parameter : event.parameters)
    std::visit([&](const auto& v) { parameters[parameter.first] = v; }, parameter.second);
  line["parameters"] = std::move(parameters);
  if (!version.empty()) line["version"] = version;
  // Names come from the game's own data; a broken UTF-8 byte is replaced, never thrown on.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
  if (!file_) return;
  const std::string text = Line(event, version_) + "\n";
  // A short line may only reach the stdio buffer in fwrite, so a full disk can first show in
  // fflush; both must succeed.
  const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  if (!written && !reportedWriteError_) {
    reportedWriteError_ = true;
    Log::Errorf("Analytics: cannot write \"{}\" ({})", path_, std::strerror(errno));
  }
}

}  // namespace shelter
