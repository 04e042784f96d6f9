// The window: its picture, which the bug reporter attaches; its rest while nobody uses it; the pace of its drawing.
#include <QImage>
#include <QTest>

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

TEST_F(StageTest, ItRestsWhileNobodyUsesTheWindowAndWakesAtATouch) {
  Step();
  ASSERT_TRUE(stage.Window().isActive());
  EXPECT_FALSE(*stage.resting);
  Run(Stage::RestAfter - 1s);
  QTest::mouseMove(&stage.Window(), {300, 200});
  Run(Stage::RestAfter - 1s);
  EXPECT_FALSE(*stage.resting);
  Run(1.5s);
  EXPECT_TRUE(*stage.resting);
  QTest::keyClick(&stage.Window(), Qt::Key_A);
  Step();
  EXPECT_FALSE(*stage.resting);

  // Another window takes the focus, and gives it back.
  QWindow other;
  other.show();
  other.requestActivate();
  QCoreApplication::processEvents();
  Step();
  EXPECT_TRUE(*stage.resting);
  stage.Window().requestActivate();
  QCoreApplication::processEvents();
  Step();
  EXPECT_FALSE(*stage.resting);
}

TEST_F(StageTest, WhatACoverHidesRestsWhileTheCoverShowsAndTheCoverItselfMovesOn) {
  scene->Start();
  QQuickItem& screen = *scene->Instantiate("CoveredLights", &stage.Root());
  const auto resting = [&](const char* name) {
    return FindObject(&screen, name, Search::IncludeInactive)->property("resting").toBool();
  };
  QQuickItem& popup = *FindObject(&screen, "popup", Search::IncludeInactive);
  Step();
  EXPECT_FALSE(resting("light"));

  popup.setVisible(true);
  Step();
  EXPECT_TRUE(resting("light"));
  EXPECT_FALSE(resting("popupLight"));

  // Laid beneath the screen, it covers nothing; laid over it again, it does.
  popup.setZ(-1);
  Step();
  EXPECT_FALSE(resting("light"));
  popup.setZ(0);
  Step();
  EXPECT_TRUE(resting("light"));

  popup.setVisible(false);
  Step();
  EXPECT_FALSE(resting("light"));
  popup.setVisible(true);
  Step();
  delete &popup;
  Step();
  EXPECT_FALSE(resting("light"));

  // Left alone, everything rests, but nothing is covered: a wait that is shown goes on.
  Run(Stage::RestAfter + 0.5s);
  EXPECT_TRUE(resting("light"));
  EXPECT_FALSE(FindObject(&screen, "light", Search::IncludeInactive)->property("covered").toBool());
}

TEST(DrawingPaceTest, ASlowFrameIsFollowedByAPauseInProportionAndAFastOneByNone) {
  DrawingPace pace;
  pace.SetShare(2.0 / 3);
  // The window's first frame is shown without its beginning being seen, however long after the start.
  pace.Drawn(9s);
  EXPECT_EQ(pace.WaitBeforeDrawing(9.001s), 0s);
  pace.Began(10s);
  pace.Drawn(10.040s);
  // 40 ms of drawing leave 20 ms to the game, counted from the drawing's end.
  EXPECT_NEAR(pace.WaitBeforeDrawing(10.045s) / 1ms, 15, 1e-6);
  EXPECT_NEAR(pace.WaitBeforeDrawing(10.059s) / 1ms, 1, 1e-6);
  EXPECT_EQ(pace.WaitBeforeDrawing(10.061s), 0s);
  pace.Began(10.061s);
  pace.Drawn(10.063s);
  EXPECT_EQ(pace.WaitBeforeDrawing(10.065s), 0s);

  // Where the share is whole, even slow drawing is never held back.
  DrawingPace unlimited;
  unlimited.Began(1s);
  unlimited.Drawn(1.5s);
  EXPECT_EQ(unlimited.WaitBeforeDrawing(1.5s), 0s);
}

TEST(DrawingPaceTest, AFrameThatDrawsLittleWaitsForTheLeastGapAfterTheLastOnesBeginning) {
  DrawingPace pace;
  pace.SetShare(2.0 / 3);
  pace.SetLeastGap(1s / 60.0);
  pace.Began(1s);
  pace.Drawn(1.002s);
  EXPECT_NEAR(pace.WaitBeforeDrawing(1.004s) / 1ms, 1000.0 / 60 - 4, 1e-6);
  EXPECT_EQ(pace.WaitBeforeDrawing(1.017s), 0s);
  // A slow frame still leaves its share of the time to the game.
  pace.Began(2s);
  pace.Drawn(2.060s);
  EXPECT_NEAR(pace.WaitBeforeDrawing(2.060s) / 1ms, 30, 1e-6);
}

TEST(DrawingPaceTest, OnlyWhatIsDrawnIsTimedAndNoFrameHoldsTheNextBackForLong) {
  DrawingPace pace;
  pace.SetShare(2.0 / 3);
  // Begun with nothing to draw, so never shown: the gap until the next frame is not drawing.
  pace.Began(1s);
  pace.Began(6s);
  pace.Drawn(6.030s);
  EXPECT_NEAR(pace.WaitBeforeDrawing(6.030s) / 1ms, 15, 1e-6);

  // A stall in the middle of a frame.
  pace.Began(7s);
  pace.Drawn(9s);
  EXPECT_NEAR(pace.WaitBeforeDrawing(9s) / DrawingPace::MaxPause, 1, 1e-9);
  EXPECT_EQ(pace.WaitBeforeDrawing(9s + DrawingPace::MaxPause), 0s);
}

}  // namespace
}  // namespace vorlix
