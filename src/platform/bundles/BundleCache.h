// Downloaded bundles on disk: the latest version of each.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorlix {

/// Ids and versions become path segments, so they must be plain names.
class BundleCache {
public:
  explicit BundleCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }

  std::optional<std::string> CachedVersion(const std::string& bundleId) const;
  std::optional<std::string> Read(const std::string& bundleId, const std::string& version) const;
  /// Replaces any other version. A bundle that cannot be written is a warning: it will be downloaded again.
  void Store(const std::string& bundleId, const std::string& version, std::string_view bytes) const;
  void Clear() const;

private:
  std::filesystem::path FileOf(const std::string& bundleId, const std::string& version) const;

  std::filesystem::path _folder;
};

}  // namespace vorlix
