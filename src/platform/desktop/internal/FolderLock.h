// Keeps a data folder to one game at a time.
#pragma once

#include <QLockFile>
#include <filesystem>

namespace vorlix {

class FolderLock {
public:
  /// Throws, with a message fit for the player, when another game holds the folder. The lock file is the owner's alone.
  explicit FolderLock(const std::filesystem::path& folder);

private:
  QLockFile _lock;
};

}  // namespace vorlix
