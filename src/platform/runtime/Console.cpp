/*
 * Hands each written line to a process-wide event whose mutex covers subscribing, raising and
 * cancelling alike. Exceptions are first turned into text and then take the same path. The
 * standard-error printer is one more listener, which filters by type and rewrites colour tags
 * before it logs.
 */
#include "platform/runtime/Console.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <mutex>

#include "platform/runtime/Event.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {
namespace {

struct Listeners {
  // Recursive, because a listener may itself write, subscribe or cancel on the thread that already
  // holds the lock.
  std::recursive_mutex mutex;
  Event<LogType, std::string_view> written;
};

Listeners& TheListeners() {
  static auto* const listeners = new Listeners;  // never destroyed: statics may log as they go
  return *listeners;
}

std::string_view TerminalColor(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> Colors[] = {
      {"red", "\x1b[31m"},    {"green", "\x1b[32m"}, {"lime", "\x1b[92m"},   {"yellow", "\x1b[33m"},
      {"orange", "\x1b[33m"}, {"blue", "\x1b[94m"},  {"purple", "\x1b[35m"}, {"magenta", "\x1b[35m"},
      {"cyan", "\x1b[36m"},   {"teal", "\x1b[36m"},  {"grey", "\x1b[90m"},   {"gray", "\x1b[90m"}};
  for (const auto& [known, escape] : Colors) {
    if (known == name) return escape;
  }
  // An unknown name adds no escape, yet RenderColorTags still removes its tag.
  return "";
}

}  // namespace

void Console::Write(LogType type, std::string_view text) {
  const std::lock_guard lock(TheListeners().mutex);
  TheListeners().written.Raise(type, text);
}

// Rethrowing is how the type and message are recovered, so the pointer must not be null.
void Console::LogException(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()));
  } catch (...) {
    Write(LogType::Exception, "An exception of unknown type");
  }
}

Subscription Console::Listen(Listener listener) {
  const std::lock_guard lock(TheListeners().mutex);
  auto subscription = std::make_shared<Subscription>(TheListeners().written.Subscribe(std::move(listener)));
  // Wrapped so that cancelling takes the lock too and cannot change the list while another thread
  // raises the event.
  return Subscription([subscription] {
    const std::lock_guard cancelLock(TheListeners().mutex);
    subscription->Cancel();
  });
}

Subscription Console::PrintToStandardError(LogType least) {
  // This sink does no locking of its own; it relies on Write holding the mutex while listeners
  // run.
  auto logger = std::make_shared<spdlog::logger>("console", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger->set_pattern("%H:%M:%S.%e %L %v");
  return Listen([logger, least, terminal = isatty(STDERR_FILENO) != 0](LogType type, std::string_view text) {
    if (type < least) return;
    // Indexed by LogType, so the order must follow that enumeration: Warning is 1 and picks warn.
    static constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                           spdlog::level::critical};
    logger->log(Levels[static_cast<int>(type)], spdlog::string_view_t(RenderColorTags(text, terminal)));
  });
}

std::string RenderColorTags(std::string_view text, bool forTerminal) {
  constexpr std::string_view Open = "<color=";
  constexpr std::string_view Close = "</color>";
  std::string rendered;
  while (!text.empty()) {
    // Without a '>' the result is npos, and the text is copied character by character like any
    // other. For the name red, tagEnd is 10 and the name is the 3 characters from position 7.
    const std::size_t tagEnd = text.starts_with(Open) ? text.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      if (forTerminal) rendered += TerminalColor(text.substr(Open.size(), tagEnd - Open.size()));
      text.remove_prefix(tagEnd + 1);
    } else if (text.starts_with(Close)) {
      if (forTerminal) rendered += "\x1b[0m";
      text.remove_prefix(Close.size());
    } else {
      rendered += text.front();
      text.remove_prefix(1);
    }
  }
  return rendered;
}

}  // namespace vorlix
