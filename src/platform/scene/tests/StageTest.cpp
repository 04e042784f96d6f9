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

TEST(DrawingPaceTest, ASlowFrameIsFollowedByAPauseInProportionAndAFastOneByNone) {
  DrawingPace pace;
  pace.SetShare(2.0 / 3);
  // The window's first frame is drawn unasked, however long after the start.
  pace.Drawn(9s);
  EXPECT_EQ(pace.WaitBeforeDrawing(9.001s), 0s);
  pace.Drawn(9.002s);
  EXPECT_EQ(pace.WaitBeforeDrawing(10s), 0s);
  pace.Drawn(10.040s);
  // 40 ms of drawing leave 20 ms to the game, counted from the drawing's end.
  EXPECT_NEAR(pace.WaitBeforeDrawing(10.045s) / 1ms, 15, 1e-6);
  EXPECT_NEAR(pace.WaitBeforeDrawing(10.059s) / 1ms, 1, 1e-6);
  EXPECT_EQ(pace.WaitBeforeDrawing(10.061s), 0s);
  pace.Drawn(10.063s);
  EXPECT_EQ(pace.WaitBeforeDrawing(10.065s), 0s);

  // Where the share is whole, even slow drawing is never held back.
  DrawingPace unlimited;
  EXPECT_EQ(unlimited.WaitBeforeDrawing(1s), 0s);
  unlimited.Drawn(1.5s);
  EXPECT_EQ(unlimited.WaitBeforeDrawing(1.5s), 0s);
}

}  // namespace
}  // namespace vorlix
