#include "platform/desktop/internal/FolderLock.h"

#include <fmt/format.h>

#include "platform/scene/Properties.h"
#include "platform/storage/Settings.h"

namespace vorlix {

FolderLock::FolderLock(const std::filesystem::path& folder) : _lock(ToQt((folder / "game.lock").string())) {
  _lock.setStaleLockTime(0);
  if (!_lock.tryLock()) {
    throw UsageError(fmt::format("Another game is using {}; give this one its own with --data-dir", folder.string()));
  }
  // Like every other file of the player's, it is theirs alone, however it was made. It holds nothing secret, so a file
  // system without modes, which refuses the change, does not stop the game.
  std::error_code unnarrowed;
  std::filesystem::permissions(folder / "game.lock",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, unnarrowed);
}

}  // namespace vorlix
