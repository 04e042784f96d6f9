/*
 * Checks that Summon reaches a running game through the socket in its folder, and returns false
 * where no game listens.
 */
#include <fstream>

#include "platform/desktop/internal/WindowSummons.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class WindowSummonsTest : public PlatformTest {
protected:
  QtForTests qt{loop};
};

TEST_F(WindowSummonsTest, ASecondLaunchReachesTheGameThatHoldsTheFolderAndNoOther) {
  EXPECT_FALSE(WindowSummons::Summon(folder.Path()));
  // What a game that ended without closing its socket leaves behind.
  std::ofstream(folder.Path() / "game.socket") << "";

  int summoned = 0;
  // The leftover file must not stop the new game from taking the name game.socket.
  const WindowSummons running(folder.Path(), [&] { ++summoned; });
  EXPECT_EQ(std::filesystem::status(folder.Path() / "game.socket").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  ASSERT_TRUE(WindowSummons::Summon(folder.Path()));
  ASSERT_TRUE(WindowSummons::Summon(folder.Path()));
  // The callback runs from the event loop, so both summonses are waited for, not expected at once.
  EXPECT_TRUE(qt.RunInRealTimeUntil([&] { return summoned == 2; }, 10s));

  TemporaryFolder other;
  EXPECT_FALSE(WindowSummons::Summon(other.Path()));
}

}  // namespace
}  // namespace vorlix
