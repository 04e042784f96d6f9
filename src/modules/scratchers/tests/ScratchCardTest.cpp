/*
 * Checks the scratch card's spot counting and the mapping of backend tickets, without a mask or a
 * backend. The card tests pass rectangles straight to Erase and record both events. The forty key
 * points come from ScratcherView, so the expected fractions depend on its layout.
 */
#include "modules/scratchers/internal/ScratchersService.h"
#include "modules/scratchers/view/ScratcherView.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class ScratchCardTest : public testing::Test {
protected:
  ScratchCardTest() {
    card.SetKeySpotsToErase(ScratcherView::GetKeyPoints());
    _subscriptions += card.PointErased.Subscribe([this](double progress) { progressed.push_back(progress); });
    _subscriptions += card.AllPointsErased.Subscribe([this] { ++allErased; });
  }

  KstScratchCard card;
  std::vector<double> progressed;
  int allErased = 0;

private:
  // Declared last, so the subscriptions are destroyed before the card and the counters that they
  // write to.
  Subscriptions _subscriptions;
};

TEST_F(ScratchCardTest, TheWholeCardAtOnceErasesEverySpotOnce) {
  card.Erase({0, 0, 1, 1});
  // The second pass finds the card already at full progress and raises nothing.
  card.Erase({0, 0, 1, 1});
  EXPECT_TRUE(progressed.empty());
  EXPECT_EQ(allErased, 1);
}

TEST_F(ScratchCardTest, ACardRubbedButForASliverIsClear) {
  // All but the four spots along the bottom edge: a tenth of them is left.
  card.Erase({0, 0, 1, 0.9});
  EXPECT_EQ(allErased, 0);
  // Two of the forty left.
  card.Erase({0, 0, 0.5, 1});
  // Two left just meets the limit, since 2 * 100 equals 40 * 5; three left would not.
  EXPECT_EQ(allErased, 1);
  EXPECT_EQ(card.Progress(), 1);
  card.Erase({0, 0, 1, 1});
  EXPECT_EQ(allErased, 1);
  EXPECT_EQ(progressed.size(), 1);
}

TEST_F(ScratchCardTest, ProgressOnlyGrowsAndAMaximumEdgeErasesNothing) {
  // The spot an eighth of the way across and a sixteenth down lies on this rectangle's right edge.
  card.Erase({0, 0, 0.125, 0.1});
  EXPECT_TRUE(progressed.empty());
  card.Erase({0, 0, 0.13, 0.1});
  card.Erase({0, 0, 0.13, 0.1});
  card.Erase({0, 0, 0.5, 0.25});
  using testing::DoubleNear;
  // The repeated rectangle adds no entry. The last one covers the whole top left cell, four outer
  // spots and its centre, which makes five of forty.
  EXPECT_THAT(progressed, testing::ElementsAre(DoubleNear(1 / 40.0, 1e-9), DoubleNear(5 / 40.0, 1e-9)));
  card.ResetScratchProgress();
  // The reset put all forty spots back, so the same single spot counts as progress again.
  card.Erase({0, 0, 0.13, 0.1});
  EXPECT_EQ(progressed.size(), 3);
  EXPECT_NEAR(progressed.back(), 1 / 40.0, 1e-9);
}

TEST(ScratchersServiceTest, ATicketWithoutARewardCannotBePlayed) {
  dorrix::BonusV1Scratcher ticket;
  ticket._id = "t1";
  EXPECT_FALSE(ScratchersService::Map(ticket));

  // Neither isWin nor the case of "True" is in the expected form, which exercises the fallback and
  // the comparison that ignores case.
  ticket.reward = dorrix::BonusV1ScratcherReward{.reward = 300, .rewardType = "chip"};
  ticket.metadata["free"] = "True";
  ticket.multiplier = 3.7;
  const std::optional<ScratcherDataModel> mapped = ScratchersService::Map(ticket);
  ASSERT_TRUE(mapped);
  EXPECT_TRUE(mapped->IsFree);
  EXPECT_FALSE(mapped->IsWin);
  EXPECT_EQ(mapped->Multiplier, 3);
  EXPECT_EQ(mapped->Reward, 300);

  ticket.metadata = {};
  ticket.multiplier.reset();
  EXPECT_FALSE(ScratchersService::Map(ticket)->IsFree);
  EXPECT_EQ(ScratchersService::Map(ticket)->Multiplier, 1);
}

}  // namespace
}  // namespace vorlix
