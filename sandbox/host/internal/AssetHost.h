// The stand-in for the delivery network: bundles, their hash files and loose pictures.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/net/Http.h"

namespace vorlix::sandbox {

/// Serves the files below one folder. A file's bytes are held once while any answer is still taking them, however many
/// readers ask for it, and read again once it has changed on disk.
class AssetHost {
public:
  explicit AssetHost(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// The file that a still escaped path such as "/pictures/a.svg" names. No path leaves the folder.
  HttpResponse Serve(std::string_view path);

private:
  struct Kept {
    std::filesystem::file_time_type Written;
    std::uintmax_t Size = 0;
    std::weak_ptr<const std::string> Bytes;
  };

  std::shared_ptr<const std::string> Read(const std::filesystem::path& file);

  std::filesystem::path _folder;
  std::map<std::filesystem::path, Kept> _kept;
};

}  // namespace vorlix::sandbox
