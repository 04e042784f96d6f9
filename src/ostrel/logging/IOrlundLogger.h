// What stands behind the logging facade: a logger, and a crash-report sink behind that.
#pragma once

#include <exception>
#include <string_view>

namespace vorlix {

enum class LogLevel { DEBUG, WARNING, ERROR };

class IOrlundAppAnalyticsLogger {
public:
  virtual ~IOrlundAppAnalyticsLogger() = default;

  virtual void LeaveBreadcrumb(std::string_view message) = 0;
  virtual void LogHandledException(const std::exception& exception) = 0;
  virtual void SetUserName(std::string_view username) = 0;
  virtual void BeginUserFlow(std::string_view userFlowName) = 0;
  virtual void EndUserFlow(std::string_view userFlowName) = 0;
  virtual void FailUserFlow(std::string_view userFlowName) = 0;
  virtual void CancelUserFlow(std::string_view userFlowName) = 0;
  virtual void SetUserFlowValue(std::string_view userFlowName, int value) = 0;
  virtual int GetUserFlowValue(std::string_view userFlowName) = 0;
};

/// A message with the place it comes from. Any of the three may be empty.
struct LogEntry {
  std::string_view ClassName;
  std::string_view MethodName;
  std::string_view Message;
};

/// Messages arrive with their placeholders filled.
class IOrlundLogger : public IOrlundAppAnalyticsLogger {
public:
  using IOrlundAppAnalyticsLogger::LogHandledException;

  virtual void LogDebug(std::string_view message) = 0;
  virtual void LogWarning(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
  virtual void AdsLog(std::string_view message) = 0;
  virtual void LeaveBreadcrumbTrail(const LogEntry& entry) = 0;
  virtual void LogHandledException(const std::exception& exception, const LogEntry& entry) = 0;
};

}  // namespace vorlix
