// What the table tells a player about a hand while it goes on: each seat's last move, the hands of an all-in turned
// face up, the pot that a shove folded to really wins, and the own chat bubble beside the own cards.
#include <map>
#include <regex>
#include <set>

#include "modules/poker/PokerModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;
using sandbox::holdem::SeatView;

class FollowingTheHandJourney : public TableTest {
protected:
  /// The item's bounds in the table's frame, with its rotation and scale.
  QRectF BoxOf(const QQuickItem& item) {
    return item.mapRectToItem(&Table(), QRectF(0, 0, item.width(), item.height()));
  }
  QRectF BoxOf(std::string_view target) {
    const QQuickItem* const item = Find(target);
    EXPECT_NE(item, nullptr) << target;
    return item ? BoxOf(*item) : QRectF();
  }

  /// At each shape of the window, no seat's move lies over another seat's name and stack, over the own cards, or
  /// under the own controls.
  void ExpectEveryMoveInSight() {
    const struct {
      int width, height;
      const char* name;
    } shapes[] = {{1024, 768, "4x3"}, {1600, 720, "20x9"}, {1280, 720, "16x9"}};
    std::vector<PokerSeatView*> seats(Table().seats.begin(), Table().seats.end());
    seats.push_back(Table().ownSeat);
    for (const auto& shape : shapes) {
      SCOPED_TRACE(shape.name);
      Resize(shape.width, shape.height);
      Run(0.2s);
      for (PokerSeatView* seat : seats) {
        if (!seat->IsVisible() || seat->moveText->isEmpty()) continue;
        const QRectF move = BoxOf(*seat->findChild<QQuickItem*>("SeatMove"));
        const std::string whose = seat->nameText->toStdString();
        for (PokerSeatView* other : seats) {
          if (other != seat && other->IsVisible())
            EXPECT_FALSE(move.intersects(BoxOf(*other->findChild<QQuickItem*>("SeatStack")->parentItem())))
                << whose << " over " << other->nameText->toStdString();
        }
        for (const char* const target : {"OwnCard1", "OwnCard2", "FoldButton", "PreactionRed", "PreactionGreen"}) {
          if (Shows(target)) EXPECT_FALSE(move.intersects(BoxOf(target))) << whose << " and " << target;
        }
      }
    }
  }

  const sandbox::SeatTruth& OwnTruth(const sandbox::TableTruth& truth) {
    const auto own = std::ranges::find(truth.Seats, UserId(), &sandbox::SeatTruth::UserId);
    EXPECT_NE(own, truth.Seats.end());
    return *own;
  }

  /// Waits for the player's own turn with a raise open to them.
  void WaitForARaise() {
    WaitUntil(
        "a turn with a raise", [&] { return CanClick("RaiseButton"); }, 240s);
  }

  /// Pushes the whole stack in with the raise panel's slider, as a player would.
  void Shove() {
    Click("RaiseButton");
    Drag(Get<QQuickItem>("RaiseSlider"), {{0.5, 0.5}, {1.0, 0.5}, {1.5, 0.5}});
    ASSERT_EQ(TextOf("ConfirmRaiseButton"), "ALL IN");
    Click("ConfirmRaiseButton");
  }

  static std::string Coins(std::int64_t chips) {
    return FormattingTools::FormatCoins(chips, CoinFormat::B_M_K_C, DecimalAmount::Single);
  }
};

TEST_F(FollowingTheHandJourney, AShoveThatEverybodyFoldsToWinsWhatTheOthersPutInAndTheBannerSaysSo) {
  sandbox->TablesBackDoor().SteerBots(
      [](int, const SeatView& view) { return Move{view.May.ToCall > 0 ? Move::Kind::Fold : Move::Kind::Check}; });
  EnterTable();
  WaitForARaise();
  const sandbox::SeatTruth before = OwnTruth(Truth());
  const std::int64_t bigBlind = Service<PokerModel>().State()->table_config.big_blind;
  ASSERT_EQ(Truth().Board.size(), 0u);
  Shove();
  WaitUntil(
      "the win", [&] { return Truth().HandHasEnded && TextOf("ResultHeadline").starts_with("YOU WIN"); }, 60s);
  Run(0.5s);
  Snapshot("table-shove-folded-to");

  // The shove came back but for the big blind that it matched, and the pot is the rest: the blinds and that match.
  const std::int64_t gain = OwnTruth(Truth()).Stack - (before.Stack + before.StreetBet);
  EXPECT_EQ(TextOf("ResultHeadline"), "YOU WIN " + Coins(gain + bigBlind));
  EXPECT_EQ(TextOf("PotTotal"), "POT " + Coins(gain + bigBlind));
  EXPECT_EQ(Truth().Pot, gain + bigBlind);
}

TEST_F(FollowingTheHandJourney, OnceNobodyCanBetTheHandsStillInAreTurnedFaceUpForTheRestOfTheBoard) {
  sandbox->TablesBackDoor().SteerBots([](int, const SeatView&) { return Move{Move::Kind::Call}; });
  EnterTable(5);
  WaitForARaise();
  Shove();
  PokerModel& model = Service<PokerModel>();
  PokerTableView& table = Table();
  const auto faceUp = [&] {
    const GameStatePtr state = model.State();
    if (!state->all_players_all_in || state->hand_has_ended || table.IsUpdating()) return false;
    return std::ranges::all_of(state->players, [&](const PlayerDTO& player) {
      const PokerSeatView* const seat = table.SeatView(player.seat);
      return !player.playing || (seat && seat->FaceUpCards()[1]->highlight != PlayerCardView::Hidden);
    });
  };
  WaitUntil("the hands turned face up before the board is out", faceUp, 60s);
  Snapshot("table-all-in-face-up");

  const sandbox::TableTruth truth = Truth();
  EXPECT_TRUE(truth.RunningOut);
  EXPECT_LT(truth.Board.size(), 5u);
  int shown = 0;
  for (const sandbox::SeatTruth& seat : truth.Seats) {
    if (seat.UserId == UserId() || !seat.Playing) continue;
    const auto cards = table.SeatView(seat.Number)->FaceUpCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i]->rankLabel->toStdString(), seat.Hole.at(i).RankName()) << seat.Number;
    }
    ++shown;
  }
  EXPECT_GE(shown, 1);
}

TEST_F(FollowingTheHandJourney, EachSeatShowsItsLastMoveWithItsAmountLongEnoughToRead) {
  // Every third bot folds to a bet, every third calls, and every third raises by a big blind when nobody has yet.
  sandbox->TablesBackDoor().SteerBots([](int seat, const SeatView& view) {
    if (seat % 3 == 0) return Move{view.May.ToCall > 0 ? Move::Kind::Fold : Move::Kind::Check};
    if (seat % 3 == 2 && view.May.ToCall <= view.BigBlind) return Move{Move::Kind::Raise, view.BigBlind};
    return Move{Move::Kind::Call};
  });
  EnterTable();
  PokerTableView& table = Table();
  struct Shown {
    std::string Text;
    Seconds Since{};
  };
  std::map<int, Shown> shown;
  std::set<std::string> kinds;
  std::vector<Seconds> lasted;
  const std::regex readable("FOLD|CHECK|(CALL|BET|RAISE TO|ALL IN|WON) [0-9][0-9.]*[KMB]?");
  const int first = Truth().HandsDealt;
  bool pictured = false;
  Seconds now{};
  // Frames half a second apart, as a player glances at the table, over two whole hands.
  while (Truth().HandsDealt < first + 3 && now < 300s) {
    if (CanClick("CheckButton")) {
      Click("CheckButton");
    } else if (CanClick("CallButton")) {
      Click("CallButton");
    }
    Run(0.5s);
    now += 0.5s;
    for (const PlayerDTO& player : Service<PokerModel>().State()->players) {
      const PokerSeatView* const seat = table.SeatView(player.seat);
      if (!seat) continue;
      const std::string text = seat->moveText->toStdString();
      Shown& last = shown[player.seat];
      if (text == last.Text) continue;
      if (!last.Text.empty() && text.empty()) lasted.push_back(now - last.Since);
      last = {text, now};
      if (text.empty()) continue;
      EXPECT_TRUE(std::regex_match(text, readable)) << text;
      kinds.insert(text.substr(0, text.find(' ')));
      if (player.seat % 3 == 0 && !text.starts_with("WON ")) {
        EXPECT_TRUE(text == "FOLD" || text == "CHECK") << player.seat << " " << text;
      }
    }
    const auto up = std::ranges::count_if(shown, [](const auto& seat) { return !seat.second.Text.empty(); });
    if (!pictured && up >= 5) {
      pictured = true;
      Snapshot("table-seat-moves");
      ExpectEveryMoveInSight();
      now += 0.6s;
    }
  }
  EXPECT_TRUE(kinds.contains("FOLD") && kinds.contains("CHECK") && kinds.contains("CALL"))
      << testing::PrintToString(kinds);
  EXPECT_TRUE(kinds.contains("RAISE") || kinds.contains("BET")) << testing::PrintToString(kinds);
  EXPECT_TRUE(pictured);
  ASSERT_FALSE(lasted.empty());
  EXPECT_GE(std::ranges::min(lasted), 1.5s);
}

TEST_F(FollowingTheHandJourney, TheOwnChatBubbleLeavesTheOwnCardsInSightAtEveryShape) {
  EnterTable();
  WaitUntil(
      "the own cards", [&] { return Shows("OwnCard1") && Service<PokerModel>().HasCardsInHand(); }, 120s);
  Click("TableChatButton");
  Click("Good luck!");
  WaitFor("OwnChatBubble");
  const struct {
    int width, height;
    const char* name;
  } shapes[] = {{1024, 768, "4x3"}, {1600, 720, "20x9"}, {1280, 720, "16x9"}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Resize(shape.width, shape.height);
    Run(0.2s);
    const QRectF bubble = BoxOf("OwnChatBubble").adjusted(-14, -9, 14, 9);
    for (const char* const target : {"OwnCard1", "OwnCard2", "OwnSeat/SeatName", "OwnSeat/SeatStack"}) {
      EXPECT_FALSE(bubble.intersects(BoxOf(target))) << target;
    }
  }
  Snapshot("table-own-chat-bubble");
}

}  // namespace
}  // namespace vorlix
