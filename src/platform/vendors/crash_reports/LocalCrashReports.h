// Crash reports that never leave the machine: they go to a bounded file of the data folder.
#pragma once

#include <map>

#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Files.h"
#include "platform/vendors/crash_reports/ICrashReports.h"

namespace spdlog {
class logger;
}

namespace vorlix {

class LocalCrashReports final : public ICrashReports {
public:
  /// A full file replaces the one backup beside it.
  static constexpr std::size_t MaxFileSize = 256 * 1024;

  LocalCrashReports(FrameLoop& loop, const DataFolders& folders);

  const std::filesystem::path& File() const { return _file; }

  Subscription CheckDependencies(Callback<DependencyStatus> done) override;
  void Log(std::string_view line) override;
  void RecordNonFatal(const std::exception& exception) override;
  void SetUserId(std::string_view userId) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;

private:
  DependencyStatus Open();
  void Append(std::string_view kind, std::string_view text);

  FrameLoop& _loop;
  std::filesystem::path _file;
  std::mutex _mutex;
  std::shared_ptr<spdlog::logger> _writer;
  std::string _userId;
  std::map<std::string, std::string> _keys;
};

}  // namespace vorlix
