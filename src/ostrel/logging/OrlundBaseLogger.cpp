/*
 * Distributes log calls between an optional log file and an optional crash-report sink. Plain
 * messages go to the file alone, the user name to the sink alone, and breadcrumbs, handled
 * exceptions and user flows to both. The beginning and end of a flow, in whichever way it ends,
 * are also printed on the console. File output passes through WriteToFile, which copes with a
 * missing file, while the sink is tested before each use.
 */
#include "ostrel/logging/OrlundBaseLogger.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {

OrlundBaseLogger& OrlundBaseLogger::AddAppAnalyticsLogger(std::unique_ptr<IOrlundAppAnalyticsLogger> sink) {
  // A second call destroys the previous sink and puts the new one in its place; a null sink turns
  // forwarding off.
  _appAnalyticsLogger = std::move(sink);
  return *this;
}

void OrlundBaseLogger::LogDebug(std::string_view message) {
  WriteToFile(FileLog::Level::Debug, message);
}

void OrlundBaseLogger::LogWarning(std::string_view message) {
  WriteToFile(FileLog::Level::Warn, message);
}

void OrlundBaseLogger::LogError(std::string_view message) {
  WriteToFile(FileLog::Level::Error, message);
}

void OrlundBaseLogger::AdsLog(std::string_view message) {
  WriteToFile(FileLog::Level::Debug, message);
}

void OrlundBaseLogger::LeaveBreadcrumbTrail(const LogEntry& entry) {
  const std::string text = GetLogString(entry);
  // An empty entry leaves no trace in the file or the sink.
  if (text.empty()) return;
  WriteToFile(FileLog::Level::Info, text);
  if (_appAnalyticsLogger) _appAnalyticsLogger->LeaveBreadcrumb(text);
}

void OrlundBaseLogger::LogHandledException(const std::exception& exception, const LogEntry& entry) {
  WriteToFile(FileLog::Level::Warn, GetLogString(entry) + "\n" + Describe(exception));
  // The sink gets the exception alone; the place recorded in the entry is written just to the
  // file.
  if (_appAnalyticsLogger) _appAnalyticsLogger->LogHandledException(exception);
}

void OrlundBaseLogger::SetUserName(std::string_view username) {
  if (_appAnalyticsLogger) _appAnalyticsLogger->SetUserName(username);
}

void OrlundBaseLogger::BeginUserFlow(std::string_view userFlowName) {
  LogUserFlowInternally("BEGAN", userFlowName);
  if (_appAnalyticsLogger) _appAnalyticsLogger->BeginUserFlow(userFlowName);
}

void OrlundBaseLogger::EndUserFlow(std::string_view userFlowName) {
  LogUserFlowInternally("ENDED", userFlowName);
  if (_appAnalyticsLogger) _appAnalyticsLogger->EndUserFlow(userFlowName);
}

void OrlundBaseLogger::FailUserFlow(std::string_view userFlowName) {
  LogUserFlowInternally("FAILED", userFlowName);
  if (_appAnalyticsLogger) _appAnalyticsLogger->FailUserFlow(userFlowName);
}

void OrlundBaseLogger::CancelUserFlow(std::string_view userFlowName) {
  LogUserFlowInternally("CANCELLED", userFlowName);
  if (_appAnalyticsLogger) _appAnalyticsLogger->CancelUserFlow(userFlowName);
}

void OrlundBaseLogger::SetUserFlowValue(std::string_view userFlowName, int value) {
  WriteToFile(FileLog::Level::Info, fmt::format("USER FLOW VALUE [{}] Value={}", userFlowName, value));
  if (_appAnalyticsLogger) _appAnalyticsLogger->SetUserFlowValue(userFlowName, value);
}

int OrlundBaseLogger::GetUserFlowValue(std::string_view userFlowName) {
  // Values are not remembered here, so without a sink the answer is 0 even after SetUserFlowValue.
  return _appAnalyticsLogger ? _appAnalyticsLogger->GetUserFlowValue(userFlowName) : 0;
}

std::string OrlundBaseLogger::GetLogString(const LogEntry& entry) {
  // Without this test a blank entry would come out as "::" and no longer count as empty.
  if (entry.ClassName.empty() && entry.MethodName.empty() && entry.Message.empty()) return {};
  // Class "Shop", method "Open" and message "ok" give "Shop::Open - ok"; without the message,
  // "Shop::Open"; with the message alone, ":: - ok".
  return fmt::format("{}::{}{}{}", entry.ClassName, entry.MethodName, entry.Message.empty() ? "" : " - ",
                     entry.Message);
}

std::string OrlundBaseLogger::Describe(const std::exception& exception) {
  // typeid on a reference to a polymorphic type yields the dynamic type, so a derived exception
  // appears under its own name.
  return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
}

void OrlundBaseLogger::WriteToFile(FileLog::Level level, std::string_view text) {
  if (_internalLogger && !text.empty()) _internalLogger->Write(level, text);
}

void OrlundBaseLogger::LogUserFlowInternally(std::string_view step, std::string_view userFlowName) {
  const std::string line = fmt::format("USER FLOW -> [{}] - {}", userFlowName, step);
  // For a flow "Login" that begins, the file gets ":: - USER FLOW -> [Login] - BEGAN", while the
  // console line lacks the leading ":: - ".
  WriteToFile(FileLog::Level::Info, GetLogString({.Message = line}));
  Console::Log(line);
}

}  // namespace vorlix
