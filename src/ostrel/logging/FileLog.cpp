/*
 * Sends each record through one spdlog logger to two sinks, a rotating file and an in-memory ring
 * from which LatestRecords reads.
 */
#include "ostrel/logging/FileLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace vorlix {
namespace {

// Once the ring is full, each new record pushes out the oldest.
constexpr std::size_t RecordsInMemory = 512;
// Indexed by the number of a Level, so the order must follow that enum.
constexpr std::string_view LevelNames[] = {"DEBUG", "INFO", "WARN", "ERROR"};

}  // namespace

struct FileLog::Sinks {
  Level rootLevel;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> memory;
  spdlog::logger writer;
};

FileLogConfig FileLogConfig::Default(const std::filesystem::path& dataFolder) {
  return {.File = dataFolder.parent_path() / "Logs" / "applog.txt"};
}

FileLog::FileLog(const FileLogConfig& config) {
  const auto memory = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(RecordsInMemory);
  const auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(config.File, config.MaxFileSize,
                                                                           config.MaxBackups, /*rotate_on_open=*/true);
  _sinks = std::make_unique<Sinks>(config.RootLevel, memory, spdlog::logger("default", {file, memory}));
  _sinks->writer.set_pattern("%Y-%m-%d %H:%M:%S,%e [%t] %v");
  _sinks->writer.flush_on(spdlog::level::info);
}

// Defined here because destroying the unique_ptr needs the complete Sinks type.
FileLog::~FileLog() = default;

void FileLog::Write(Level level, std::string_view text) {
  if (level < _sinks->rootLevel) return;
  // Everything is logged at spdlog's info level, so its default threshold does not drop Debug
  // records and each one is flushed. The real level goes into the text, as in "WARN  default -
  // disk full".
  _sinks->writer.info("{:<5} {} - {}", LevelNames[static_cast<int>(level)], _sinks->writer.name(), text);
}

std::vector<std::string> FileLog::LatestRecords() const {
  return _sinks->memory->last_formatted();
}

}  // namespace vorlix
