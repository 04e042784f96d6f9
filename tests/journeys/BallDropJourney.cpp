// The ball-drop machine as a player reads it: what its board, its banner and its help promise, and what it pays.
#include <QImage>

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/ball_drop/view/MachineViews.h"
#include "modules/ball_drop/view/VavudezarMiniGame.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/scene/Widgets.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class BallDropJourney : public GameTest {
protected:
  void OpenMachine() {
    ReachDashboard();
    WaitForShownBalance("chip");
    Click("BallDropTile");
    WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
    WaitUntil(
        "the machine to open", [&] { return DropReady(); }, 20s);
  }

  bool DropReady() { return *Get<Button>("DropButton").interactable; }

  VavudezarMiniGame& Machine() { return *qobject_cast<VavudezarMiniGame*>(Get("MachineCabinet").parentItem()); }

  /// Steps the frames for that long, and fails where the banner over the machine stands empty for longer than it
  /// takes to turn over from the jackpot to the level.
  void RunWatchingTheBanner(Seconds length) {
    for (const Seconds end = clock.RealTime() + length; clock.RealTime() < end;) {
      const bool blank = !Shows("MachineBanner") || TextOf("MachineBanner").empty() ||
                         Machine().property("levelLabelScale").toDouble() < 0.5;
      if (!blank) {
        _blankSince.reset();
      } else if (!_blankSince) {
        _blankSince = clock.RealTime();
      } else {
        ASSERT_LT(clock.RealTime() - *_blankSince, 0.5s) << "the banner stands empty";
      }
      Run(1 / 30.0 * 1s);
    }
  }

  void WaitWatchingTheBanner(const std::string& what, const std::function<bool()>& condition) {
    for (const Seconds start = clock.RealTime(); !condition();) {
      ASSERT_LT(clock.RealTime() - start, 30s) << what;
      RunWatchingTheBanner(0.1s);
    }
  }

  /// The nine slots' prizes, from left to right.
  std::vector<std::string> SlotLabels() {
    std::vector<std::string> labels;
    for (QQuickItem* const slot : Get("MachineBoard").childItems()) {
      for (QQuickItem* const label : slot->findChildren<QQuickItem*>("MachineSlotPrize")) {
        labels.push_back(label->property("text").toString().toStdString());
      }
    }
    return labels;
  }

  /// The slot's or the bucket's label where the ball has come to rest, and whether it is the bucket.
  std::pair<std::string, bool> LabelWhereTheBallLies() {
    QQuickItem& board = Get("MachineBoard");
    QQuickItem& ball = Get("MachineBall");
    const QPointF at = board.mapFromItem(&ball, ball.boundingRect().center());
    QQuickItem& bucket = Get("MachineBucket");
    if (board.mapRectFromItem(&bucket, bucket.boundingRect()).contains(at)) return {TextOf("MachineBucketPrize"), true};
    for (QQuickItem* const slot : board.childItems()) {
      const auto labels = slot->findChildren<QQuickItem*>("MachineSlotPrize");
      if (labels.size() == 1 && board.mapRectFromItem(slot, slot->boundingRect()).contains(at)) {
        return {labels.front()->property("text").toString().toStdString(), false};
      }
    }
    ADD_FAILURE() << "the ball lies in no slot, at " << at.x() << ", " << at.y();
    return {};
  }

  /// The stars of a burst that are drawn over some of the target.
  int SparklesOver(std::string_view target) {
    return static_cast<int>(std::ranges::count_if(DrawnOver(target), [](QQuickItem* item) {
      for (; item; item = item->parentItem()) {
        if (qobject_cast<MachineEffect*>(item)) return true;
      }
      return false;
    }));
  }

  /// Whether the button is drawn in a bright, full colour, as one that is on, rather than in the dull one of a button
  /// that is off: read from the picture, to the left of its label.
  bool LooksLive(std::string_view target) {
    QQuickItem& button = Get(target);
    const QImage picture = QImage::fromData(QByteArray::fromStdString(Watched().CaptureScreenshot()));
    const QPointF at = button.mapToScene({button.width() * 0.15, button.height() * 0.45});
    const double scale = picture.width() / button.window()->width();
    const QColor colour = picture.pixelColor((at * scale).toPoint());
    return colour.hsvSaturationF() > 0.6 && colour.valueF() > 0.6;
  }

  std::optional<Seconds> _blankSince;
};

// The bucket bursts into stars as it comes up, and the prizes when a level rises; the jackpot's amount in the bucket
// and on the banner reads through them.
TEST_F(BallDropJourney, TheJackpotReadsThroughTheSparklesAroundIt) {
  OpenMachine();
  QQuickItem& burst = Get("MachineBucketSparkle");
  bool burstSeen = false;
  for (const Seconds end = clock.RealTime() + 3s; clock.RealTime() < end; Run(1 / 30.0 * 1s)) {
    if (!burstSeen && !burst.childItems().empty()) {
      burstSeen = true;
      Run(0.1s);
      Snapshot("machine-bucket-burst");
    }
    ASSERT_EQ(SparklesOver("MachineBucketPrize"), 0) << "at " << clock.RealTime().count() << " s";
    ASSERT_EQ(SparklesOver("MachineBanner"), 0);
  }
  EXPECT_TRUE(burstSeen);

  Click("DropButton");
  WaitUntil("the prize", [&] { return Shows("YOU WON"); });
  for (const Seconds end = clock.RealTime() + 15s; clock.RealTime() < end && !DropReady(); Run(1 / 30.0 * 1s)) {
    ASSERT_EQ(SparklesOver("MachineBucketPrize"), 0) << "at " << clock.RealTime().count() << " s";
    ASSERT_EQ(SparklesOver("MachineBanner"), 0);
  }
}

// After the day's free drop the next one costs a gold: its button looks as live as the free one did, and says the
// price on its face, so that a press is meant; a press takes the one gold it says.
TEST_F(BallDropJourney, APaidDropSaysItsPriceOnAButtonThatLooksLive) {
  OpenMachine();
  EXPECT_FALSE(Shows("DropPrice"));
  EXPECT_TRUE(LooksLive("DropButton"));
  Click("DropButton");
  WaitUntil("the prize", [&] { return Shows("YOU WON"); });
  EXPECT_FALSE(LooksLive("DropButton"));
  WaitUntil(
      "the machine to be ready again", [&] { return DropReady(); }, 30s);
  Run(1s);
  Snapshot("machine-paid-drop");
  EXPECT_EQ(TextOf("DropPrice"), "1 gold");
  EXPECT_TRUE(LooksLive("DropButton"));

  const std::int64_t gold = BackendBalance("gold");
  Click("DropButton");
  WaitUntil("the gold to be taken", [&] { return BackendBalance("gold") == gold - 1; });
}

// Every level, every slot and the bucket: a ball pays what the board shows where it lands, and the bucket pays what
// the banner and the help call the jackpot.
TEST_F(BallDropJourney, TheBoardItsBannerAndItsHelpAgreeWithWhatTheMachinePays) {
  OpenMachine();
  // Written across, in one form on the whole board.
  EXPECT_EQ(SlotLabels(), (std::vector<std::string>{"5K", "500", "5K", "200", "20K", "200", "5K", "500", "5K"}));
  Run(2.5s);
  Snapshot("machine-board");

  // Half the balls go to the bucket, the rest as the tiers' weights say.
  Service<IVizizarododEzoveveModel>().SetForceJackpot(true);
  int bucketHits = 0;
  for (int drop = 0; drop < 11 && (drop < 5 || bucketHits == 0); ++drop) {
    WaitWatchingTheBanner("the banner to show the jackpot",
                          [&] { return TextOf("MachineBanner").starts_with("JACKPOT "); });
    const std::string banner = TextOf("MachineBanner");
    Click("MachineHelpButton");
    WaitFor("How to play");
    const std::string help = TextOf("MachineHelpText");
    RunWatchingTheBanner(drop == 0 ? 10s : 1s);
    if (drop == 0) Snapshot("machine-help");
    Click("MachineHelpClose");

    const std::int64_t before = BackendBalance("chip");
    Click("DropButton");
    WaitWatchingTheBanner("the prize", [&] { return Shows("YOU WON"); });
    const auto [label, inBucket] = LabelWhereTheBallLies();
    WaitWatchingTheBanner("the prize to be paid", [&] { return BackendBalance("chip") > before; });
    const std::int64_t prize = BackendBalance("chip") - before;
    EXPECT_EQ(label, VavudezarMiniGame::SlotPrize(prize)) << "drop " << drop;
    if (inBucket) {
      ++bucketHits;
      EXPECT_EQ(banner, "JACKPOT " + FormattingTools::FormatCoins(prize)) << "drop " << drop;
      EXPECT_NE(help.find(FormattingTools::FormatCoins(prize) + " chips"), std::string::npos) << help;
      if (bucketHits == 1) Snapshot("machine-jackpot");
    }
    // The level rises under a banner that still reads.
    WaitWatchingTheBanner("the machine to be ready again", [&] { return DropReady(); });
  }
  EXPECT_GE(bucketHits, 1);

  // At midnight the machine closes and opens again on the first level, and its banner reads from the moment it is
  // open, under the help as well.
  clock.SetUtcNow(std::chrono::floor<std::chrono::days>(clock.UtcNow()) + 24h - 2s);
  WaitUntil(
      "the reset", [&] { return TextOf("MachineTierCounter") == "Level: 1"; }, 10s);
  WaitUntil(
      "the machine to open again", [&] { return DropReady(); }, 20s);
  _blankSince.reset();
  RunWatchingTheBanner(1s);
  Click("MachineHelpButton");
  WaitFor("How to play");
  RunWatchingTheBanner(10s);
  EXPECT_NE(TextOf("MachineHelpText").find("90,000 chips"), std::string::npos);
}

}  // namespace
}  // namespace vorlix
