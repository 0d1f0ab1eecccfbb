/*
 * Keeps the one analytics service in use and passes activation and events on to it. Events are
 * handed over whether or not Activate has run.
 */
#include "core/state/AppMetricaActivator.h"

#include "core/state/AppSettings.h"
#include "engine/log.h"

namespace {

// Returned by reference so that setService can replace the default, which is built at first use.
std::shared_ptr<services::Analytics>& current() {
  static std::shared_ptr<services::Analytics> service =
      std::make_shared<services::DeviceLogAnalytics>(engine::Log::sink());
  return service;
}

}  // namespace

void AppMetricaActivator::Activate() {
  if (activated_) return;
  // Set before the service is called, so if a call below throws, a later Activate does nothing
  // until resetActivation.
  activated_ = true;
  API_KEY = AppSettings::get().text("analyticsKey");
  service().activate({.apiKey = API_KEY, .firstActivationAsUpdate = false});
  service().activateReporter({.apiKey = API_KEY, .logs = true});
}

void AppMetricaActivator::ReportEvent(std::string_view eventStr) { service().reportEvent(eventStr); }

services::Analytics& AppMetricaActivator::service() { return *current(); }

void AppMetricaActivator::setService(std::shared_ptr<services::Analytics> service) {
  // A null service is ignored, which keeps the dereference in service() valid.
  if (service) current() = std::move(service);
}

// A service set after activation is activated only once this is called and Activate runs again.
void AppMetricaActivator::resetActivation() { activated_ = false; }
