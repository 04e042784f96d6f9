/*
 * Checks that locking a folder leaves a game.lock only its owner can read and write.
 */
#include "platform/desktop/internal/FolderLock.h"
#include "platform/storage/Settings.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

TEST(FolderLockTest, OneGameHoldsTheFolderAndItsLockIsTheOwnersAlone) {
  TemporaryFolder folder;
  const FolderLock lock(folder.Path());
  EXPECT_EQ(fs::status(folder.Path() / "game.lock").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The first lock is still alive, so a second is refused even within one process.
  EXPECT_THROW(FolderLock{folder.Path()}, UsageError);
}

}  // namespace
}  // namespace vorlix
