// Passes breadcrumbs, handled exceptions, the user and the user flows to the crash-report service.
#pragma once

#include <atomic>

#include "ostrel/logging/IOrlundLogger.h"
#include "platform/vendors/crash_reports/ICrashReports.h"

namespace vorlix {

/// Whatever it is given before the service is up is dropped.
class CrashReportLogger final : public IOrlundAppAnalyticsLogger {
public:
  explicit CrashReportLogger(ICrashReports& service);

  void LeaveBreadcrumb(std::string_view message) override { Log(message); }
  void LogHandledException(const std::exception& exception) override;
  void SetUserName(std::string_view username) override;
  void BeginUserFlow(std::string_view userFlowName) override { Log(userFlowName); }
  void EndUserFlow(std::string_view userFlowName) override { Log(userFlowName); }
  void FailUserFlow(std::string_view userFlowName) override { Log(userFlowName); }
  void CancelUserFlow(std::string_view userFlowName) override { Log(userFlowName); }
  void SetUserFlowValue(std::string_view userFlowName, int value) override;
  int GetUserFlowValue(std::string_view) override { return 0; }

private:
  void Log(std::string_view message);

  std::atomic<ICrashReports*> _service = nullptr;
  Subscription _check;
};

}  // namespace vorlix
