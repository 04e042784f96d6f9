/*
 * Settles where a program keeps its data, and reads and replaces whole files there. Reading
 * reports an absent file as an empty result, while writing and opening the folders throw. A write
 * fills a file beside the target and then renames it, so a reader finds either the old content or
 * the new.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorlix {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset. Without HOME the path starts at the working directory.
fs::path XdgFolder(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && *folder) return folder;
  const char* const home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome;
}

// The system may take only part of the bytes or be interrupted by a signal, so this goes on with
// what is left. On failure errno holds the reason.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

DataFolders DataFolders::Open(const fs::path& root, std::string_view programName) {
  const DataFolders folders{
      .Persistent = fs::absolute(root.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") / programName : root),
      .Cache = fs::absolute(root.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") / programName : root / "cache"),
      .StreamingAssets = SharedContentFolder() / "streaming-assets"};
  std::error_code error;
  fs::create_directories(folders.Persistent, error);
  // Creating a folder that already exists succeeds even if it is read-only, so write access is
  // checked separately.
  if (!error && access(folders.Persistent.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::system_error(error, "Cannot write to the data folder " + folders.Persistent.string());
  return folders;
}

fs::path SharedContentFolder() {
  // Goes up from the program's own folder: /opt/app/bin/tool gives /opt/app/share.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

std::optional<std::string> files::Read(const fs::path& file) {
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void files::Write(const fs::path& file, std::string_view bytes, Access access) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Lies in the target's folder because rename cannot cross file systems. The process id keeps two
  // programs from filling the same file.
  const std::string aside = fmt::format("{}.{}.part", file.string(), getpid());
  const int descriptor =
      open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0644);
  bool written = descriptor >= 0 && WriteAll(descriptor, bytes);
  // Some write errors are reported only on closing.
  if (descriptor >= 0 && close(descriptor) != 0) written = false;
  if (written && rename(aside.c_str(), file.c_str()) == 0) return;
  // Taken before unlink, which may change errno.
  const std::error_code error(errno, std::generic_category());
  unlink(aside.c_str());
  throw std::system_error(error, "Cannot write " + file.string());
}

bool files::IsPlainName(std::string_view name) {
  const auto isPlain = [](unsigned char c) {
    // The cast to unsigned keeps isalnum defined, and the limit of 128 keeps the locale from
    // adding letters.
    return (c < 128 && std::isalnum(c)) || c == '_' || c == '-' || c == '.' || c == ' ';
  };
  // With no leading dot and no slash, a name can be neither ".." nor a path into another folder.
  return !name.empty() && name.size() <= 200 && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace vorlix
