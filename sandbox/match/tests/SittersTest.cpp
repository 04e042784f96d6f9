// Guests who take seats and never play must not keep the others from playing.
#include "sandbox/match/tests/MatchServerFixture.h"

namespace vorlix::sandbox {
namespace {

/// A server without testers' privileges, where bots fill every table, and a crowd from one machine that sits down
/// at the tables of those who leave the choice to the server, and never moves.
class SittersTest : public MatchServerFixture {
protected:
  SittersTest() {
    serverSettings.Debug = false;
    Restart();
  }

  void SeatTheCrowd(int count, const std::string& configId = "") {
    for (int index = 0; index < count; ++index) {
      ASSERT_TRUE(Person(fmt::format("sitter {}", index), 50'000, "127.0.0.2").Play(configId));
      Run(0.2s);
    }
  }

  bool HasTheTurn(const WireClient& player) {
    return std::ranges::any_of(server->BackDoor().Tables(), [&](const TableTruth& table) {
      return std::ranges::any_of(table.Seats, [&](const SeatTruth& seat) {
        return seat.UserId == player.UserId && seat.Number == table.ActiveSeat && !table.HandHasEnded;
      });
    });
  }

  /// The game time from sitting down to the first turn, if it came within the limit.
  std::optional<Seconds> FirstTurnOf(WireClient& player, const std::string& configId = "", Seconds limit = 2min) {
    const Seconds start = clock.RealTime();
    if (!player.Play(configId)) return std::nullopt;
    while (!HasTheTurn(player)) {
      if (clock.RealTime() - start > limit) return std::nullopt;
      Run(0.5s);
    }
    return clock.RealTime() - start;
  }
};

TEST_F(SittersTest, ANewPlayerFromAnotherMachineGetsATurnWithinHalfAMinute) {
  SeatTheCrowd(60);
  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  const auto right = FirstTurnOf(ann);
  ASSERT_TRUE(right) << "no turn within two minutes";
  EXPECT_LE(*right, 30s);
  ann.Send(Leave);

  // The crowd has had its turns by now, and sits out.
  Run(1min);
  const auto later = FirstTurnOf(Person("bob", 50'000, "127.0.0.3"));
  ASSERT_TRUE(later) << "no turn within two minutes";
  EXPECT_LE(*later, 30s);
}

TEST_F(SittersTest, ACrowdThatComesLaterSitsApartFromThePlayers) {
  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  ASSERT_TRUE(FirstTurnOf(ann));
  ann.Send(Fold);
  SeatTheCrowd(20);
  const std::vector<TableTruth> tables = server->BackDoor().Tables();
  const auto annsTable = std::ranges::find_if(tables, [&](const TableTruth& table) {
    return std::ranges::count(table.Seats, ann.UserId, &SeatTruth::UserId) > 0;
  });
  ASSERT_NE(annsTable, tables.end());
  for (const SeatTruth& seat : annsTable->Seats) EXPECT_TRUE(seat.IsBot || seat.UserId == ann.UserId) << seat.UserId;
}

/// A sitter there is only passed over, once a turn has run out, and so is each seat's first turn.
TEST_F(SittersTest, ASitAndGoOfSittersIsNoPlaceForANewPlayer) {
  SeatTheCrowd(8, "sng-9");
  const auto firstTurn = FirstTurnOf(Person("ann", 50'000, "127.0.0.3"), "sng-9");
  ASSERT_TRUE(firstTurn) << "no turn within two minutes";
  EXPECT_LE(*firstTurn, 30s);
}

TEST_F(SittersTest, SittersLeaveTheirSeatsInTheEndWithTheirChips) {
  SeatTheCrowd(20);
  // A sitter sits out once a turn of their own has run out, which at a table of sitters can take a few hands.
  Step(1200, 1s);
  for (WireClient& sitter : clients) {
    EXPECT_EQ(sitter.TakeOps().back(), 500) << sitter.UserId << " is told that the seat is gone";
    EXPECT_EQ(accounts.Worth(sitter.UserId), accounts.balances.at(sitter.UserId)) << "no chips stay on a table";
  }
  EXPECT_THAT(server->BackDoor().Tables(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorlix::sandbox
