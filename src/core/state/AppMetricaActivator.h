#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/analytics.h"

// The link to the analytics service: activated once per process before the first scene loads,
// then told events by name.
class AppMetricaActivator {
 public:
  // The service key: the "analyticsKey" setting, read at activation. Never logged.
  static inline std::string API_KEY;

  // Activates the service (first activation not counted as an update), then a reporter with the
  // same key and its logs on. Only the first call of a process does anything.
  static void Activate();
  static void ReportEvent(std::string_view eventStr);

  // The service in use: by default the desktop one, which writes each event to the device log.
  static services::Analytics& service();
  static void setService(std::shared_ptr<services::Analytics> service);
  // Forgets the activation, so that the next Activate runs again (tests).
  static void resetActivation();

 private:
  static inline bool activated_ = false;
};
