#include "debug/bug_reporter/BugLog.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace vorlix {
namespace {

template <class Item>
void Append(std::deque<Item>& queue, Item item) {
  if (queue.size() >= BugLog::MaxLogItems) queue.pop_front();
  queue.push_back(std::move(item));
}

const char* LevelName(LogType level) {
  switch (level) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

}  // namespace

std::string LongDateTime(std::chrono::system_clock::time_point time) {
  return fmt::format("{:%A, %d %B %Y %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(time));
}

void BugLog::Add(LogItem item) {
  const std::lock_guard locked(_lock);
  Append(_all, item);
  if (item.Level == LogType::Exception) Append(_exceptions, item);
  if (item.Level == LogType::Warning) Append(_warnings, item);
  if (item.Level == LogType::Error) Append(_errors, item);
}

void BugLog::Add(BreadCrumbItem item) {
  const std::lock_guard locked(_lock);
  Append(_breadcrumbs, std::move(item));
}

std::string BugLog::Print(const std::deque<LogItem>& queue) const {
  const std::lock_guard locked(_lock);
  std::string text;
  for (const LogItem& item : queue)
    text += fmt::format("\n\n{}\n[{}]\n{}\n", LongDateTime(item.Time), LevelName(item.Level), item.Message);
  return text;
}

std::string BugLog::Breadcrumbs() const {
  const std::lock_guard locked(_lock);
  std::string text;
  for (const BreadCrumbItem& item : _breadcrumbs)
    text += fmt::format("{}     {}::{}\n\t\t{}\n\n", LongDateTime(item.Time), item.ClassName, item.MethodName,
                        item.Message);
  return text;
}

}  // namespace vorlix
