// A rolling log file, with its latest records kept in memory too.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vorlix {

struct FileLogConfig;

class FileLog {
public:
  enum class Level { Debug, Info, Warn, Error };

  /// Starts the file afresh. Throws when it cannot be written.
  explicit FileLog(const FileLogConfig& config);
  ~FileLog();

  /// Safe from any thread.
  void Write(Level level, std::string_view text);
  std::vector<std::string> LatestRecords() const;

private:
  struct Sinks;
  std::unique_ptr<Sinks> _sinks;
};

struct FileLogConfig {
  /// "Logs/applog.txt" beside the data folder.
  static FileLogConfig Default(const std::filesystem::path& dataFolder);

  std::filesystem::path File;
  std::size_t MaxFileSize = 10 * 1024 * 1024;
  std::size_t MaxBackups = 1;
  FileLog::Level RootLevel = FileLog::Level::Debug;
};

}  // namespace vorlix
