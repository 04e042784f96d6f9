// The base of the loggers: it feeds the crash-report sink and, when it has one, a log file.
#pragma once

#include <memory>
#include <string>

#include "ostrel/logging/FileLog.h"
#include "ostrel/logging/IOrlundLogger.h"

namespace vorlix {

// Implements the whole logger interface, so it works as it stands or as a base. With neither file
// nor sink, most calls do nothing, though user flow steps still reach the console.
class OrlundBaseLogger : public IOrlundLogger {
public:
  OrlundBaseLogger() = default;
  // Opening the file may throw, in which case no logger comes into being.
  explicit OrlundBaseLogger(const FileLogConfig& config) : _internalLogger(std::make_unique<FileLog>(config)) {}

  // Takes ownership of the sink and returns this logger, so that the call can be chained.
  OrlundBaseLogger& AddAppAnalyticsLogger(std::unique_ptr<IOrlundAppAnalyticsLogger> sink);
  /// Absent unless the logger was built with a file.
  const FileLog* InternalLogger() const { return _internalLogger.get(); }

  void LogDebug(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
  void AdsLog(std::string_view message) override;
  // The message becomes an entry without class or method, so "ok" is recorded as ":: - ok".
  void LeaveBreadcrumb(std::string_view message) override { LeaveBreadcrumbTrail({.Message = message}); }
  void LeaveBreadcrumbTrail(const LogEntry& entry) override;
  // Goes through the virtual overload with an empty entry, so a derived class that overrides the
  // overload below handles both.
  void LogHandledException(const std::exception& exception) override { LogHandledException(exception, {}); }
  void LogHandledException(const std::exception& exception, const LogEntry& entry) override;

  void SetUserName(std::string_view username) override;
  void BeginUserFlow(std::string_view userFlowName) override;
  void EndUserFlow(std::string_view userFlowName) override;
  void FailUserFlow(std::string_view userFlowName) override;
  void CancelUserFlow(std::string_view userFlowName) override;
  void SetUserFlowValue(std::string_view userFlowName, int value) override;
  int GetUserFlowValue(std::string_view userFlowName) override;

protected:
  /// "Class::Method - message"; empty for an empty entry.
  static std::string GetLogString(const LogEntry& entry);
  static std::string Describe(const std::exception& exception);

  LogLevel _appliedLogLevel = LogLevel::DEBUG;

private:
  // Does nothing for an empty text or when there is no file.
  void WriteToFile(FileLog::Level level, std::string_view text);
  void LogUserFlowInternally(std::string_view step, std::string_view userFlowName);

  std::unique_ptr<IOrlundAppAnalyticsLogger> _appAnalyticsLogger;
  // Set at construction and not replaced afterwards.
  std::unique_ptr<FileLog> _internalLogger;
};

}  // namespace vorlix
