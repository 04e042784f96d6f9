#include "platform/vendors/crash_reports/LocalCrashReports.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/Text.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {
namespace {

constexpr std::size_t MaxEntryLength = 4096;

/// The log names the player and may quote what went wrong with their data, so each file of it is theirs alone: made so,
/// and narrowed when an older game left it wider.
spdlog::file_event_handlers OwnerOnly() {
  spdlog::file_event_handlers handlers;
  handlers.before_open = [](const spdlog::filename_t& file) {
    if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
      ::close(made);
    }
  };
  handlers.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
    ::fchmod(::fileno(stream), S_IRUSR | S_IWUSR);
  };
  return handlers;
}

}  // namespace

LocalCrashReports::LocalCrashReports(FrameLoop& loop, const DataFolders& folders)
    : _loop(loop), _file(folders.Persistent / "crash-reports.log") {}

Subscription LocalCrashReports::CheckDependencies(Callback<DependencyStatus> done) {
  return _loop.After(0s, [this, done = std::move(done)] { done(Open()); });
}

void LocalCrashReports::Log(std::string_view line) {
  const std::lock_guard lock(_mutex);
  Append("log", line);
}

void LocalCrashReports::RecordNonFatal(const std::exception& exception) {
  const std::lock_guard lock(_mutex);
  // Each report repeats the user and the keys, because the lines that set them may have been rotated away.
  std::string report = fmt::format("[user={}", _userId);
  for (const auto& [key, value] : _keys) report += fmt::format(" {}={}", key, value);
  Append("non-fatal", fmt::format("{}] {}: {}", report, TypeName(typeid(exception)), exception.what()));
}

void LocalCrashReports::SetUserId(std::string_view userId) {
  const std::lock_guard lock(_mutex);
  _userId = userId;
  Append("user", userId);
}

void LocalCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
  const std::lock_guard lock(_mutex);
  _keys[std::string(key)] = value;
}

DependencyStatus LocalCrashReports::Open() {
  const std::lock_guard lock(_mutex);
  try {
    // The copy that the last rotation kept; the next one replaces it with a file that is made owner-only.
    const std::string rotated = spdlog::sinks::rotating_file_sink_st::calc_filename(_file.string(), 1);
    if (std::filesystem::exists(rotated)) ::chmod(rotated.c_str(), S_IRUSR | S_IWUSR);
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(_file, MaxFileSize, /*max_files=*/1,
                                                                       /*rotate_on_open=*/false, OwnerOnly());
    _writer = std::make_shared<spdlog::logger>("crash-reports", std::move(file));
  } catch (const spdlog::spdlog_ex&) {
    return DependencyStatus::UnavailableOther;
  }
  _writer->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
  _writer->flush_on(spdlog::level::info);  // the last lines are the ones that matter after a crash
  return DependencyStatus::Available;
}

void LocalCrashReports::Append(std::string_view kind, std::string_view text) {
  if (_writer) _writer->info("{} {}", kind, text::ReplaceAll(text.substr(0, MaxEntryLength), "\n", "\\n"));
}

}  // namespace vorlix
