// The text assets of bundles as files, written once for each version of a bundle.
#pragma once

#include <filesystem>

#include "ostrel/assets/internal/BundleDownloader.h"

namespace vorlix {

class TextAssetFiles {
public:
  explicit TextAssetFiles(std::filesystem::path root) : _root(std::move(root)) {}

  /// Throws a `std::system_error` when the files cannot be written.
  void ProcessBinaryFileFromBundle(const std::string& bundleId, const BundleDownload& download);
  std::optional<std::string> PathOf(const std::string& fileName) const;

private:
  std::filesystem::path _root;
  std::map<std::string, std::string> _binaryFileToFilePath;
};

}  // namespace vorlix
