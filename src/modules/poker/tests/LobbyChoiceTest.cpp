#include <gmock/gmock.h>

#include "modules/poker/LobbyChoice.h"
#include "modules/poker/PokerOptions.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

struct Stake {
  double BigBlind = 0;
  double BuyInMin = 0;

  static Stake From(const PokerTableOptionsVO& option) { return {option.BigBlind, option.BuyInMin}; }
  bool operator==(const Stake&) const = default;
};

PokerTableOptionsVO Table(std::string id, double bigBlind, double buyIn, int players, std::string speed) {
  return {
      .Id = std::move(id), .BuyInMin = buyIn, .Players = players, .SpeedMode = std::move(speed), .BigBlind = bigBlind};
}

bool SameBlind(const PokerTableOptionsVO& option, const Stake& step) {
  return option.BigBlind == step.BigBlind;
}

class LobbyChoiceTest : public testing::Test {
protected:
  void SetUp() override {
    // Two stakes share the big blind 200 but not the buy-in; the second offers 9 seats with one speed only.
    choice.SetOptions({Table("a", 200, 4000, 5, "Fast"), Table("b", 200, 4000, 5, "Normal"),
                       Table("c", 200, 4000, 9, "Normal"), Table("d", 200, 8000, 5, "Fast"),
                       Table("e", 600, 12000, 9, "Fast")});
  }

  LobbyChoice<PokerTableOptionsVO, Stake> choice;
};

TEST_F(LobbyChoiceTest, StepsAreTheDistinctStakesInTheirFirstOrder) {
  EXPECT_THAT(choice.Steps(), ElementsAre(Stake{200, 4000}, Stake{200, 8000}, Stake{600, 12000}));
  EXPECT_THAT(choice.SeatCounts(), ElementsAre(5, 9));
  EXPECT_THAT(choice.Speeds(), ElementsAre("Fast", "Normal"));
}

TEST_F(LobbyChoiceTest, ButtonsCycleAndAnotherStepStartsOver) {
  choice.NextSpeed();
  EXPECT_EQ(choice.SelectedSpeed(), "Normal");
  choice.NextSpeed();
  EXPECT_EQ(choice.SelectedSpeed(), "Fast");
  choice.NextSpeed();
  // Nine seats offer one speed: the chosen second one falls back to it, and the seats button keeps the position.
  choice.NextPlayers();
  EXPECT_EQ(choice.SelectedPlayers(), 9);
  EXPECT_EQ(choice.SelectedSpeed(), "Normal");
  choice.NextPlayers();
  EXPECT_EQ(choice.SelectedPlayers(), 5);
  EXPECT_EQ(choice.SelectedSpeed(), "Normal");

  EXPECT_TRUE(choice.SelectStep(2));
  EXPECT_FALSE(choice.SelectStep(2));
  EXPECT_EQ(choice.SelectedPlayers(), 9);
  EXPECT_EQ(choice.SelectedSpeed(), "Fast");
  EXPECT_FALSE(choice.SelectStep(7)) << "beyond the last step stays on it";
}

TEST_F(LobbyChoiceTest, PlayTakesTheTableOfTheWholeStepThatIsShown) {
  EXPECT_EQ(choice.MatchingOption(SameBlind)->Id, "a");
  // The second stake shares its big blind with the first, whose table comes first in the list.
  choice.SelectStep(1);
  EXPECT_EQ(choice.MatchingOption(SameBlind)->Id, "d");
  choice.SetOptions({});
  EXPECT_EQ(choice.CurrentStep(), nullptr);
  EXPECT_EQ(choice.MatchingOption(SameBlind), nullptr);
  EXPECT_EQ(choice.SelectedPlayers(), 0);
}

}  // namespace
}  // namespace vorlix
