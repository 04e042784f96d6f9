/*
 * Prints messages as coloured console lines, and breadcrumbs and handled exceptions with a prefix
 * before the base class gets them too.
 */
#include "ostrel/logging/OrlundConsoleLogger.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"

namespace vorlix {

void OrlundConsoleLogger::LeaveBreadcrumbTrail(const LogEntry& entry) {
  const std::string text = GetLogString(entry);
  // An entry without text stops here, so the base class does not see it either.
  if (text.empty()) return;
  Console::Log("BREAD CRUMB -> " + text);
  OrlundBaseLogger::LeaveBreadcrumbTrail(entry);
}

void OrlundConsoleLogger::LogHandledException(const std::exception& exception, const LogEntry& entry) {
  Console::Log("HANDLED EXCEPTION ->  " + GetLogString(entry));
  // An error line: the console's exception channel is for faults that nobody handled.
  Console::LogError(Describe(exception));
  OrlundBaseLogger::LogHandledException(exception, entry);
}

void OrlundConsoleLogger::WriteLine(LogLevel level, std::string_view color, std::string_view message) const {
  if (level < _appliedLogLevel || message.empty()) return;
  // The message is an argument, not a format, so its braces survive: "{x}" in green gives
  // "<color=green>:: - {x}</color>".
  Console::Log(fmt::format("<color={}>{}</color>", color, GetLogString({.Message = message})));
}

}  // namespace vorlix
