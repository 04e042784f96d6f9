/*
 * Forwards log calls to the crash-report service once its dependency check has reported success.
 * The constructor starts the check, whose callback sets the atomic service pointer that the
 * forwarding methods read; if the check fails, the pointer stays null for good.
 */
#include "ostrel/logging/CrashReportLogger.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"

namespace vorlix {

CrashReportLogger::CrashReportLogger(ICrashReports& service) {
  _check = service.CheckDependencies([this, &service](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      Console::LogError(fmt::format("Could not resolve all Firebase dependencies: {0}", NameOf(status)));
      return;
    }
    _service = &service;
    Console::LogWarning("FIREBASE UP!");
  });
}

void CrashReportLogger::LogHandledException(const std::exception& exception) {
  // The pointer is loaded once, so the null test and the call use the same value.
  if (ICrashReports* const service = _service) service->RecordNonFatal(exception);
}

void CrashReportLogger::SetUserName(std::string_view username) {
  if (ICrashReports* const service = _service) service->SetUserId(username);
}

void CrashReportLogger::SetUserFlowValue(std::string_view userFlowName, int value) {
  if (ICrashReports* const service = _service) service->SetCustomKey(userFlowName, std::to_string(value));
}

void CrashReportLogger::Log(std::string_view message) {
  if (ICrashReports* const service = _service) service->Log(message);
}

}  // namespace vorlix
