#pragma once

// The analytics service: activated once with the service key, then told events by name. The key
// is a secret: no implementation writes it to a log line.

#include "logging/log_sink.h"

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct AnalyticsConfig {
  std::string apiKey;
  // Whether the first activation on a device counts as an update of an earlier install.
  bool firstActivationAsUpdate = false;
};

struct ReporterConfig {
  std::string apiKey;
  // Whether the reporter writes its own diagnostic lines.
  bool logs = false;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void activate(const AnalyticsConfig& config) = 0;
  virtual void activateReporter(const ReporterConfig& config) = 0;
  // One event by name, without parameters.
  virtual void reportEvent(std::string_view name) = 0;
};

// Whether a key has the service's form: 36 characters, hexadecimal digits in groups 8-4-4-4-12.
bool isAnalyticsKeyForm(std::string_view key);

// Desktop implementation: nothing leaves the device; every event becomes one log line
// ("Analytics event: <name>").
class DeviceLogAnalytics final : public Analytics {
 public:
  explicit DeviceLogAnalytics(logging::LogSink log);

  void activate(const AnalyticsConfig& config) override;
  void activateReporter(const ReporterConfig& config) override;
  void reportEvent(std::string_view name) override;

 private:
  void write(std::string_view line) const;

  logging::LogSink log_;
};

// Test double: records what it was told.
class RecordingAnalytics final : public Analytics {
 public:
  void activate(const AnalyticsConfig& config) override { activations.push_back(config); }
  void activateReporter(const ReporterConfig& config) override { reporterActivations.push_back(config); }
  void reportEvent(std::string_view name) override { events.emplace_back(name); }

  std::vector<AnalyticsConfig> activations;
  std::vector<ReporterConfig> reporterActivations;
  std::vector<std::string> events;
};

}  // namespace services
