/*
 * Plays two thousand random hands on a match server and checks that no chip appears or vanishes
 * and that no message shows a card its recipient may not see. Each step either plays the turn that
 * is due or meddles with one client, who may drop, leave, sit out or buy chips. The chips are
 * summed after each step, while the cards are checked inside the clients' message handlers, at the
 * moment of sending. Steps and sums read the first table, so a closed one is reopened in between.
 */
#include "sandbox/match/tests/MatchServerFixture.h"

namespace vorlix::sandbox {
namespace {

/// Five people play at random, come and go, and lose their connections.
class LongRunTest : public MatchServerFixture {
protected:
  LongRunTest() {
    for (const char* const name : {"ann", "bob", "eve", "ian", "zoe"}) {
      // The account opens empty, so that every chip in the game comes from Grant and is counted in
      // granted.
      WireClient& player = Person(name, 0);
      Grant(player);
      player.Play("ring");
      _watching += player.Heard.Subscribe([this, &player](const auto& message) { CheckCards(player, message); });
    }
  }

  void TakeAStep() {
    const TableTruth table = Table();
    // Adds one when the table's count has risen since the last step. A new table counts from the
    // start again, and such a fall adds nothing.
    hands += std::exchange(_lastHandDealt, table.HandsDealt) < table.HandsDealt;
    if (random.Value() < 0.15) return Meddle(clients[random.Range(0, static_cast<int>(clients.size()))], table);
    const auto active = std::ranges::find(table.Seats, table.ActiveSeat, &SeatTruth::Number);
    const auto player =
        std::ranges::find(clients, active == table.Seats.end() ? "" : active->UserId, &WireClient::UserId);
    // Nobody who could answer is to act, so time passes instead, and a turn can run out or the
    // next deal come.
    if (player == clients.end() || !player->IsConnected()) return Skip(11s);

    const bool facesABet = active->StreetBet < std::ranges::max(table.Seats, {}, &SeatTruth::StreetBet).StreetBet;
    const double dice = random.Value();
    if (dice < 0.4) return player->Send(Fold);
    if (dice < 0.8) return player->Send(facesABet ? Call : Check);
    player->Send(Raise, Amount(random.Range(0, dice < 0.9 ? 500 : 9000)));
  }

  /// Now and then everybody has gone, and the table with them.
  void ReopenIfClosed() {
    // Table() takes the first table with at(0), which throws when there is none.
    if (!server->BackDoor().Tables().empty()) return;
    for (WireClient& player : clients) {
      if (!player.IsConnected()) player.Connect();
      player.Play("ring");
    }
  }

  std::int64_t ChipsInTheGame() {
    const TableTruth table = Table();
    // Once the hand has ended the pot is left out, as the stacks hold the winnings by then and
    // would be counted twice.
    std::int64_t chips = table.HandHasEnded ? 0 : table.Pot;
    for (const SeatTruth& seat : table.Seats) chips += seat.Stack + seat.PendingChips;
    for (const auto& [user, balance] : accounts.balances) chips += balance;
    return chips;
  }

  std::int64_t granted = 0;
  int hands = 0;
  int showdowns = 0;
  int drops = 0;

private:
  void Grant(const WireClient& player) {
    const int chips = random.Range(200, 6000);
    accounts.balances[player.UserId] += chips;
    granted += chips;
  }

  void Meddle(WireClient& player, const TableTruth& table) {
    const bool seated = std::ranges::count(table.Seats, player.UserId, &SeatTruth::UserId) > 0;
    if (!player.IsConnected() || !seated) {
      if (!player.IsConnected()) player.Connect();
      player.Join();
      return player.Send(Sit, {{"value", true}});
    }
    // With three seats or fewer nobody leaves: a throw of 0.15 then falls through to sitting out.
    const double dice = random.Value();
    if (dice < 0.12) {
      ++drops;
      player.Drop();
    } else if (dice < 0.2 && table.Seats.size() > 3) {
      player.Send(Leave);
    } else if (dice < 0.25) {
      player.Send(Sit, {{"value", false}});
    } else {
      if (accounts.Worth(player.UserId) < 200) Grant(player);
      player.Send(AddChips, Amount(accounts.balances[player.UserId]));
      player.Send(Sit, {{"value", true}});
    }
  }

  /// A message may name the board, the recipient's own cards, and those of the players in a run-out or a showdown.
  void CheckCards(const WireClient& recipient, const WireClient::Message& message) {
    if (message.Payload.empty()) return;
    const TableTruth table = Table();
    NoteFaceUpCards(table);
    std::vector<std::string> visible = _faceUp;
    Append(visible, table.Board);
    for (const SeatTruth& seat : table.Seats) {
      if (seat.UserId == recipient.UserId) Append(visible, seat.Hole);
    }
    constexpr std::string_view Mark = R"("rank":")";
    const std::string_view text = message.Payload;
    for (auto at = text.find(Mark); at != text.npos; at = text.find(Mark, at + 1)) {
      const std::string_view card = text.substr(at + Mark.size());
      if (std::ranges::none_of(visible, [&](const std::string& each) { return card.starts_with(each); })) {
        FAIL() << recipient.UserId << " was shown " << card.substr(0, 15) << " in " << text;
      }
    }
  }

  /// What was turned face up stays known until the next deal, also when its owner leaves.
  void NoteFaceUpCards(const TableTruth& table) {
    const bool newDeal = std::exchange(_lastHandSeen, table.HandsDealt) != table.HandsDealt;
    // While a hand is played normally no cards are face up; they stay known only through a run-out
    // and after the end.
    if (newDeal || (!table.HandHasEnded && !table.RunningOut)) _faceUp.clear();
    const bool showdown = table.HandHasEnded && std::ranges::count_if(table.Seats, &SeatTruth::Playing) > 1;
    if (showdown && std::exchange(_lastShowdown, table.HandsDealt) != table.HandsDealt) ++showdowns;
    // Filled once a hand, since a second pass after an owner has left would miss that seat's
    // cards.
    if ((!showdown && !table.RunningOut) || !_faceUp.empty()) return;
    for (const SeatTruth& seat : table.Seats) {
      if (seat.Playing) Append(_faceUp, seat.Hole);
    }
  }

  /// Spelled as they continue after their key.
  static void Append(std::vector<std::string>& spellings, const holdem::Cards& cards) {
    // The closing quote of the suit is left off, which is enough for the starts_with in
    // CheckCards.
    for (const holdem::Card& card : cards) {
      spellings.push_back(std::string(card.RankName()).append(R"(","suit":")").append(card.SuitName()));
    }
  }

  std::vector<std::string> _faceUp;
  int _lastHandDealt = 0;
  int _lastHandSeen = 0;
  int _lastShowdown = 0;
  // Declared last and so destroyed first, before the members that its handlers use.
  Subscriptions _watching;
};

TEST_F(LongRunTest, ConservesEveryChipAndLeaksNoCard) {
  // FAIL in a message handler only leaves that handler, so the loop has to ask for failures
  // itself.
  while (hands < 2000 && !HasFailure()) {
    TakeAStep();
    ReopenIfClosed();
    ASSERT_EQ(ChipsInTheGame(), granted);
  }
  // Without enough drops and showdowns the checks above would have passed on too little.
  EXPECT_GT(drops, 100);
  EXPECT_GT(showdowns, 200);

  for (WireClient& player : clients) {
    if (player.IsConnected()) player.Drop();
  }
  for (int minute = 0; minute < 15; ++minute) Skip(1min);
  EXPECT_THAT(server->BackDoor().Tables(), testing::IsEmpty());
  for (const auto& [user, balance] : accounts.balances) granted -= balance;
  EXPECT_EQ(granted, 0);
}

}  // namespace
}  // namespace vorlix::sandbox
