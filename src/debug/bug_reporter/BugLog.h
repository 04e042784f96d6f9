// What the bug reporter remembers of the run: the last log lines of each kind and the last breadcrumbs.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>

#include "platform/runtime/Console.h"

namespace vorlix {

struct LogItem {
  LogType Level = LogType::Log;
  std::chrono::system_clock::time_point Time;
  std::string Message;
};

struct BreadCrumbItem {
  std::string ClassName;
  std::string MethodName;
  std::string Message;
  std::chrono::system_clock::time_point Time;
};

/// Any thread may add to it; one lock guards everything.
class BugLog {
public:
  /// Of each queue, and of the breadcrumbs: a long session must not hold its whole road.
  static constexpr std::size_t MaxLogItems = 1000;

  void Add(LogItem item);
  void Add(BreadCrumbItem item);

  /// The attachments' texts, oldest first.
  std::string ApplicationLog() const { return Print(_all); }
  std::string Errors() const { return Print(_errors); }
  std::string Exceptions() const { return Print(_exceptions); }
  std::string Warnings() const { return Print(_warnings); }
  std::string Breadcrumbs() const;

private:
  std::string Print(const std::deque<LogItem>& queue) const;

  mutable std::mutex _lock;
  std::deque<LogItem> _all;
  std::deque<LogItem> _errors;
  std::deque<LogItem> _exceptions;
  std::deque<LogItem> _warnings;
  std::deque<BreadCrumbItem> _breadcrumbs;
};

/// "Tuesday, 4 June 2024 13:05:09", in universal time.
std::string LongDateTime(std::chrono::system_clock::time_point time);

}  // namespace vorlix
