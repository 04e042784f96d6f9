// What a popup covers holds still at once, from the first start on, and every screen left alone comes to rest.
#include <QImage>
#include <QTest>

#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class RestJourney : public GameTest {
protected:
  /// A person's hand on the mouse, which keeps the stage from resting for a while.
  void MoveTheMouse() {
    QTest::mouseMove(&stage.Window(), {40 + _moves++ % 2 * 20, 700});
    Step();
  }

  /// The window, or the part of it where `part` lies, shows the same picture a second and a half later.
  bool StaysStill(std::string_view part = {}) {
    const QRect area =
        part.empty() ? QRect() : Get<QQuickItem>(part).mapRectToScene(Get<QQuickItem>(part).boundingRect()).toRect();
    const auto picture = [&] {
      const QImage window = QImage::fromData(QByteArray::fromStdString(stage.CaptureScreenshot()), "PNG");
      return area.isNull() ? window : window.copy(area);
    };
    const QImage before = picture();
    Run(1.5s);
    return picture() == before;
  }

  /// No shown item moves, turns, fades or grows for a second and a half, drawn in view or hidden behind another.
  bool NothingMoves() {
    const auto poses = [&] {
      std::vector<std::array<double, 5>> all;
      for (const QQuickItem* const item : ObjectsIn(&stage.Root())) {
        all.push_back({item->x(), item->y(), item->rotation(), item->opacity(), item->scale()});
      }
      return all;
    };
    const auto before = poses();
    Run(1.5s);
    return poses() == before;
  }

private:
  int _moves = 0;
};

TEST_F(RestJourney, UnderTheFirstStartsTermsTheLoadingScreenHoldsStillAndLeftAloneTheTermsRest) {
  Launch();
  WaitFor("MandatoryCheckbox");
  // Open, with its spring played out.
  Run(1s);
  // Behind the popup's panel, the loading bar's sweep is out of sight, but it would still be drawn.
  ASSERT_TRUE(Shows("LoadingSweep"));
  MoveTheMouse();
  EXPECT_FALSE(*stage.resting);
  EXPECT_TRUE(NothingMoves());
  Run(Stage::RestAfter);
  EXPECT_TRUE(*stage.resting);
  EXPECT_TRUE(NothingMoves());
}

TEST_F(RestJourney, APopupOverTheDashboardHoldsTheGlowBeneathItWhileThePlayerIsThere) {
  ReachDashboard();
  WaitFor("HourlyBonusText/COLLECT!");
  MoveTheMouse();
  ASSERT_FALSE(StaysStill("HourlyBonusWidget"));
  // One popup over the shared dark overlay, and one with a dark overlay of its own.
  for (const auto& [button, popup] :
       {std::pair{"GiftCodeButton", "GiftCode_popup"}, std::pair{"LeaderboardButton", "Leaderboard_popup"}}) {
    Click(button);
    WaitFor(popup);
    Run(1s);
    MoveTheMouse();
    // The popup's own rays turn on.
    EXPECT_TRUE(StaysStill("HourlyBonusWidget")) << popup;
    PressBack();
    WaitUntilGone(popup);
  }
}

}  // namespace
}  // namespace vorlix
