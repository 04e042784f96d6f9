// The window's picture, which the bug reporter attaches.
#include <QImage>

#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using StageTest = SceneTest;

TEST_F(StageTest, AScreenshotIsAPngOfTheWholeWindowAsDrawn) {
  stage.Window().setColor(QColor(0x12, 0x34, 0x56));
  for (const QSize size : {QSize(1280, 720), QSize(960, 720), QSize(1600, 720)}) {
    Resize(size.width(), size.height());
    Step();
    const std::string png = stage.CaptureScreenshot();
    ASSERT_TRUE(png.starts_with("\x89PNG"));
    const QImage picture = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    EXPECT_EQ(picture.size(), size * stage.Window().devicePixelRatio());
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() / 2), QColor(0x12, 0x34, 0x56));
  }
}

}  // namespace
}  // namespace vorlix
