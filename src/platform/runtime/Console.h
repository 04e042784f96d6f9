// The engine's console: where every log line and every escaped exception ends up.
#pragma once

#include <exception>
#include <string_view>

#include "platform/runtime/Subscription.h"

namespace vorlix {

/// `Exception` marks a fault of the program (an escaped exception, a QML warning). Under test it fails the test.
enum class LogType { Log, Warning, Error, Exception };

/// Safe to use from any thread; listeners are called on the thread that writes, one line at a time.
class Console {
public:
  using Listener = Callback<LogType, std::string_view>;

  static void Write(LogType type, std::string_view text);
  static void Log(std::string_view text) { Write(LogType::Log, text); }
  static void LogWarning(std::string_view text) { Write(LogType::Warning, text); }
  static void LogError(std::string_view text) { Write(LogType::Error, text); }
  static void LogException(const std::exception_ptr& exception);

  static Subscription Listen(Listener listener);
  /// Prints to standard error every line of type `least` or above. "<color=...>" tags become colours on a terminal
  /// and are dropped elsewhere.
  static Subscription PrintToStandardError(LogType least = LogType::Log);
};

/// Replaces "<color=NAME>" and "</color>" by terminal escapes, or by nothing.
std::string RenderColorTags(std::string_view text, bool forTerminal);

/// Runs a function so that an exception ends it alone, and is logged.
template <class Function>
void RunIsolated(Function&& function) noexcept {
  try {
    function();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

}  // namespace vorlix
