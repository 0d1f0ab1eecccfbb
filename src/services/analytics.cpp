/*
 * Turns activations and events into Info lines on the sink given at construction; an odd or empty
 * key changes only the wording of the line, and events are accepted before activation too.
 */
#include "services/analytics.h"

#include <cctype>

namespace services {

bool isAnalyticsKeyForm(std::string_view key) {
  if (key.size() != 36) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    // Groups of 8, 4, 4 and 4 digits each end in a dash: 8, then 8+1+4 = 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters: isxdigit is undefined for negative char values.
    if (dash ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
  }
  return true;
}

DeviceLogAnalytics::DeviceLogAnalytics(logging::LogSink log) : log_(std::move(log)) {}

void DeviceLogAnalytics::activate(const AnalyticsConfig& config) {
  if (config.apiKey.empty()) write("Analytics activated without a key: events are only written to the log");
  else if (!isAnalyticsKeyForm(config.apiKey))
    write("Analytics activated with a key that is not in the service's form (36 characters, 8-4-4-4-12)");
  else write("Analytics activated");
}

void DeviceLogAnalytics::activateReporter(const ReporterConfig& config) {
  write(config.logs ? "Analytics reporter activated, with logs" : "Analytics reporter activated");
}

void DeviceLogAnalytics::reportEvent(std::string_view name) { write("Analytics event: " + std::string(name)); }

void DeviceLogAnalytics::write(std::string_view line) const {
  // Calling an empty std::function would throw, hence the test.
  if (log_) log_(logging::LogLevel::Info, line);
}

}  // namespace services
