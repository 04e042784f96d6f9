// How the asset host keeps what it serves.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/storage/Files.h"
#include "sandbox/host/internal/AssetHost.h"

namespace vorlix::sandbox {
namespace {

TEST(AssetHostTest, AFileIsHeldOnceForAllWhoTakeItAndReadAgainOnceChanged) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("asset-host-" + std::to_string(getpid()));
  // The space makes the request below depend on percent-decoding.
  files::Write(folder / "main/a b", std::string(1 << 20, 'a'));
  AssetHost assets(folder);

  // This answer has to stay alive: the host holds the bytes weakly, so the second request can
  // share them only while someone else owns them.
  const HttpResponse first = assets.Serve("/main/a%20b");
  const HttpResponse second = assets.Serve("/main/a%20b");
  ASSERT_EQ(first.Status, 200);
  ASSERT_TRUE(first.SharedBody);
  // Compares the pointers, so an equal copy would fail.
  EXPECT_EQ(first.SharedBody, second.SharedBody) << "one copy for both";
  EXPECT_EQ(*first.SharedBody, std::string(1 << 20, 'a'));
  EXPECT_EQ(FindHeader(first.Headers, "Content-Type"), "application/octet-stream");

  // The size drops from 1,048,576 bytes to 7, so the change is noticed even if both writes carry
  // the same file time.
  files::Write(folder / "main/a b", "changed");
  EXPECT_EQ(*assets.Serve("/main/a%20b").SharedBody, "changed");
  EXPECT_EQ(*first.SharedBody, std::string(1 << 20, 'a')) << "an answer on its way keeps its bytes";
  EXPECT_EQ(assets.Serve("/main/none").Status, 404);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vorlix::sandbox
