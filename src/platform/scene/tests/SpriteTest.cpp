/*
 * Checks when a sprite's picture is drawn and when an earlier drawing serves again, in memory or
 * on disk. The tests ask the image provider for pictures by sprite name and compare sizes, pixels
 * or cache keys.
 */
#include <gtest/gtest.h>

#include <QQuickImageProvider>

#include "platform/scene/Sprite.h"
#include "platform/storage/Files.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

// Twice as wide as it is high, so a width of 20 with a free height comes out as 20 x 10.
constexpr const char* Circle =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><circle cx="16" cy="16" r="16"/></svg>)";

class SpriteTest : public PlatformTest {
protected:
  QImage Request(const std::string& name, QSize size) {
    QSize given;
    return provider->requestImage(QString::fromStdString(name), &given, size);
  }

  QtForTests qt{loop};
  // Owned by the test, as no engine takes it over. Declared after `qt`, it is destroyed while Qt
  // still runs.
  std::unique_ptr<QQuickImageProvider> provider{static_cast<QQuickImageProvider*>(Sprite::NewProvider())};
};

TEST_F(SpriteTest, APictureIsDrawnOnceForEachSizeAndNotAtANegativeOne) {
  const Sprite sprite = Sprite::FromBytes(Circle, "tests/circle");
  ASSERT_TRUE(sprite);

  const QImage first = Request("tests/circle", {32, 16});
  EXPECT_EQ(first.size(), QSize(32, 16));
  // Equal cache keys mean shared image data, so the second request drew nothing.
  EXPECT_EQ(Request("tests/circle", {32, 16}).cacheKey(), first.cacheKey());
  // A free side keeps the proportions.
  EXPECT_EQ(Request("tests/circle", {20, 0}).size(), QSize(20, 10));
  EXPECT_TRUE(Request("tests/circle", {32, -4}).isNull());
  EXPECT_TRUE(Request("tests/nothing", {32, 16}).isNull());
  EXPECT_TRUE(Request("file/vorlix/nothing.svg", {32, 16}).isNull());
}

TEST_F(SpriteTest, APictureReplacedUnderTheSameNameIsDrawnAnew) {
  QImage old;
  {
    // The inner scope ends this sprite before its name is used again.
    const Sprite sprite = Sprite::FromBytes(Circle, "tests/replaced");
    old = Request("tests/replaced", {32, 16});
  }
  const Sprite wider = Sprite::FromBytes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32"/></svg>)",
      "tests/replaced");
  const QImage now = Request("tests/replaced", {32, 16});
  EXPECT_NE(now.cacheKey(), old.cacheKey());
  // The new picture is square, so its height of 16 limits it to 16 x 16 within the 32 x 16 asked
  // for.
  EXPECT_EQ(now.size(), QSize(16, 16));
}

TEST_F(SpriteTest, ADrawingKeptOnDiskServesTheSamePictureLaterAndADamagedOneIsDrawnAnew) {
  const std::filesystem::path drawings = folder.Path() / "drawings";
  std::filesystem::create_directories(drawings);
  Sprite::KeepDrawingsIn(drawings);
  // Each call makes a new sprite and lets it go, so that only the folder carries a drawing from
  // one call to the next.
  const auto drawnOnce = [&] {
    const Sprite sprite = Sprite::FromBytes(Circle, "tests/kept");
    return Request("tests/kept", {32, 16});
  };
  const QImage first = drawnOnce();
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(drawings), {}), 1);
  const std::filesystem::path file = std::filesystem::directory_iterator(drawings)->path();

  EXPECT_EQ(drawnOnce(), first);
  // Served from the file: a change to its pixels shows.
  std::string kept = *files::Read(file);
  // Flips the bits of the last byte and keeps the length, so the file is still accepted and its
  // altered pixel shows.
  kept.back() = static_cast<char>(~kept.back());
  files::Write(file, kept);
  EXPECT_NE(drawnOnce(), first);
  // A file cut to half is noticed, drawn anew and written back at full length.
  std::filesystem::resize_file(file, kept.size() / 2);
  EXPECT_EQ(drawnOnce(), first);
  EXPECT_EQ(std::filesystem::file_size(file), kept.size());

  // A folder that has gone is not made again.
  std::filesystem::remove_all(drawings);
  EXPECT_EQ(drawnOnce(), first);
  EXPECT_FALSE(std::filesystem::exists(drawings));
  // The folder is a setting of the whole process, so it is taken back for the tests that follow.
  Sprite::KeepDrawingsIn({});
}

}  // namespace
}  // namespace vorlix
