// The logger of the running game: console lines whose level shows in their colour.
#pragma once

#include "ostrel/logging/OrlundBaseLogger.h"

namespace vorlix {

// The four plain kinds share WriteLine and differ in colour and level. They do not call their base
// versions, so such a line ends at the console.
class OrlundConsoleLogger final : public OrlundBaseLogger {
public:
  using OrlundBaseLogger::LogHandledException;

  void LogDebug(std::string_view message) override { WriteLine(LogLevel::DEBUG, "green", message); }
  // Shares the debug level, so a threshold above it silences both kinds.
  void AdsLog(std::string_view message) override { WriteLine(LogLevel::DEBUG, "cyan", message); }
  void LogWarning(std::string_view message) override { WriteLine(LogLevel::WARNING, "yellow", message); }
  void LogError(std::string_view message) override { WriteLine(LogLevel::ERROR, "red", message); }
  void LeaveBreadcrumbTrail(const LogEntry& entry) override;
  void LogHandledException(const std::exception& exception, const LogEntry& entry) override;

private:
  void WriteLine(LogLevel level, std::string_view color, std::string_view message) const;
};

}  // namespace vorlix
