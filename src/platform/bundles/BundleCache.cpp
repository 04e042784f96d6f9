/*
 * Keeps each bundle in a folder of its own, with the version as the file's name, so that looking
 * up a version needs no index.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/runtime/Console.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

constexpr const char* Ending = ".bundle";

}  // namespace

std::optional<std::string> BundleCache::CachedVersion(const std::string& bundleId) const {
  std::error_code missing;
  // With an error code, a folder that does not exist gives an empty loop instead of an exception.
  for (const fs::path& file : fs::directory_iterator(_folder / bundleId, missing)) {
    if (file.extension() == Ending) return file.stem();
  }
  return std::nullopt;
}

std::optional<std::string> BundleCache::Read(const std::string& bundleId, const std::string& version) const {
  return files::Read(FileOf(bundleId, version));
}

void BundleCache::Store(const std::string& bundleId, const std::string& version, std::string_view bytes) const {
  try {
    // The whole folder goes first, so that `CachedVersion` cannot find an older file beside the
    // new one.
    fs::remove_all(_folder / bundleId);
    files::Write(FileOf(bundleId, version), bytes);
  } catch (const std::system_error& error) {
    Console::LogWarning(error.what());
  }
}

void BundleCache::Clear() const {
  fs::remove_all(_folder);
}

fs::path BundleCache::FileOf(const std::string& bundleId, const std::string& version) const {
  return _folder / bundleId / (version + Ending);
}

}  // namespace vorlix
