// The logging entry point of the whole client: lines, breadcrumbs, handled exceptions and user flows.
//
//   OrlundLog::LogError("Claim failed. Check response - {0}", response);
//   OrlundLog::LeaveBreadcrumbTrail("Loading {0}", id);  // knows the calling file and member
//   OrlundLog::LogHandledException(ClaimFailedException(response));
//
// A message without parameters is written as it stands, braces included. Any thread may log.
#pragma once

#include <fmt/format.h>

#include <source_location>
#include <stdexcept>

#include "ostrel/logging/IOrlundLogger.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

class ICrashReports;

/// The name of a user flow: `inline constexpr CrashAnalyticsFlow GigsFlow{"GIGS"};`
class CrashAnalyticsFlow {
public:
  explicit constexpr CrashAnalyticsFlow(const char* name) : _value(name) {}

  constexpr std::string_view ToString() const { return _value; }

private:
  std::string_view _value;
};

/// A base for failures that are reported by their type, with or without a message:
/// `struct ClaimFailedException : HandledException { using HandledException::HandledException; };`
class HandledException : public std::runtime_error {
public:
  HandledException() : std::runtime_error("No details") {}
  explicit HandledException(const std::string& message) : std::runtime_error(message) {}
};

/// A format that is checked against its parameters when compiled.
template <class... Args>
struct CheckedLogFormat {
  consteval CheckedLogFormat(const char* text) : Text(text) {
    [[maybe_unused]] const fmt::format_string<const Args&...> checked(text);
    if (Text.find('{') == Text.npos) throw "Parameters need placeholders; a log line takes no class or method name";
  }

  std::string_view Text;
};

template <class... Args>
using LogFormat = CheckedLogFormat<std::type_identity_t<Args>...>;

/// A breadcrumb's message, which notes where it was written.
struct BreadcrumbText {
  template <std::convertible_to<std::string_view> String>
  BreadcrumbText(const String& text, std::source_location where = std::source_location::current())
      : Text(text), Where(where) {}

  std::string_view Text;
  std::source_location Where;
};

class OrlundLog {
public:
  /// Puts the crash-report service behind the console logger, until the handle is dropped. Without this call
  /// everything still reaches the console.
  static Subscription OnRuntimeInit(ICrashReports& crashReports);
  /// Uses another logger until the handle is dropped.
  static Subscription Install(std::shared_ptr<IOrlundLogger> logger);

  static void LogDebug(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void AdsLog(std::string_view message);

  template <class First, class... Rest>
  static void LogDebug(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
    LogDebug(fmt::vformat(format.Text, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void LogWarning(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
    LogWarning(fmt::vformat(format.Text, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void LogError(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
    LogError(fmt::vformat(format.Text, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void AdsLog(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
    AdsLog(fmt::vformat(format.Text, fmt::make_format_args(first, rest...)));
  }

  static void LeaveBreadcrumbTrail(std::source_location where = std::source_location::current());
  static void LeaveBreadcrumbTrail(const BreadcrumbText& message) { Leave(message, message.Text); }
  template <class First, class... Rest>
  static void LeaveBreadcrumbTrail(const BreadcrumbText& format, const First& first, const Rest&... rest) {
    Leave(format, fmt::vformat(format.Text, fmt::make_format_args(first, rest...)));
  }
  /// Hears of every breadcrumb, with the placeholders of its message unfilled, on the thread that left it.
  static Subscription OnLeaveBreadcrumbTrail(Callback<const LogEntry&> subscriber);

  static void LogHandledException(const std::exception& exception);
  /// Ignores an absent exception.
  static void LogHandledException(const std::exception_ptr& exception);

  static void SetUserName(std::string_view username);
  static void BeginUserFlow(CrashAnalyticsFlow flow);
  static void EndUserFlow(CrashAnalyticsFlow flow);
  static void FailUserFlow(CrashAnalyticsFlow flow);
  static void CancelUserFlow(CrashAnalyticsFlow flow);
  static void SetUserFlowValue(CrashAnalyticsFlow flow, int value);
  static int GetUserFlowValue(CrashAnalyticsFlow flow);

private:
  static void Leave(const BreadcrumbText& message, std::string_view filled);
};

}  // namespace vorlix
