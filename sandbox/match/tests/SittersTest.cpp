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

/// Few tables that bots fill, two to a machine, and a crowd each of whose guests comes from a machine of its own.
class BotTablesTest : public SittersTest {
protected:
  BotTablesTest() {
    serverSettings.BotTables = {.Budget = 8, .Machines = 4};
    Restart();
  }

  std::vector<WireClient*> Crowd(int count, int firstAddress = 1, const std::string& configId = "") {
    std::vector<WireClient*> crowd;
    for (int index = 0; index < count; ++index) {
      crowd.push_back(&Person(fmt::format("guest {}", firstAddress + index), 50'000,
                              fmt::format("127.0.1.{}", firstAddress + index)));
      EXPECT_TRUE(crowd.back()->Play(configId));
      Run(1s);
    }
    return crowd;
  }

  /// Runs the tables, and has each of these play their turns as they come, for that long or until the condition holds;
  /// until it does, they call what there is to call.
  bool RunPlaying(Seconds time, const std::vector<WireClient*>& players, const std::function<bool()>& until = {}) {
    const std::vector<Op> moves = until ? std::vector{Call, Check, Fold} : std::vector{Check, Fold};
    for (const Seconds end = clock.RealTime() + time; clock.RealTime() < end;) {
      if (until && until()) return true;
      for (WireClient* const player : players) {
        for (const Op move : moves) {
          if (HasTheTurn(*player)) player->Send(move);
        }
      }
      Run(0.5s);
    }
    return !until;
  }

  /// In a hand that is still being played, with chips of its own in it.
  bool HasABet(const WireClient& player) {
    return std::ranges::any_of(server->BackDoor().Tables(), [&](const TableTruth& table) {
      return !table.HandHasEnded && std::ranges::any_of(table.Seats, [&](const SeatTruth& seat) {
        return seat.UserId == player.UserId && seat.Playing && seat.StreetBet > 0;
      });
    });
  }

  bool IsSeated(const WireClient& player) { return TableOf(player).has_value(); }

  std::optional<TableTruth> TableOf(const WireClient& player) {
    for (const TableTruth& table : server->BackDoor().Tables()) {
      if (std::ranges::count(table.Seats, player.UserId, &SeatTruth::UserId) > 0) return table;
    }
    return std::nullopt;
  }

  /// Whether a person of another machine than the player's sits at the player's table.
  bool SitsBesideAStranger(const WireClient& player) {
    const auto table = TableOf(player);
    return table && std::ranges::any_of(table->Seats, [&](const SeatTruth& seat) {
             return !seat.IsBot && seat.UserId != player.UserId;
           });
  }

  static std::string Refusal(WireClient& player, const std::string& configId = "") {
    return player.Rpc(configId.starts_with("sng") ? "play_tournament" : "play_poker", {{"table_config_id", configId}})
        .value("/error/message"_json_pointer, "");
  }
};

TEST_F(BotTablesTest, PastTheBudgetTheTableThatHasSeenNoPlayerLongestGivesWayToANewcomer) {
  const std::vector<WireClient*> crowd = Crowd(8);
  EXPECT_EQ(server->BackDoor().Tables().size(), 8U);
  // Each sitter might still be waiting for a first turn. The newcomer asks for tables of another kind, so that it
  // cannot sit down beside a sitter who sits out.
  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  EXPECT_THAT(Refusal(ann, "ring"), testing::HasSubstr("in play"));

  Run(2min);
  const auto firstTurn = FirstTurnOf(ann, "ring");
  ASSERT_TRUE(firstTurn) << "no turn within two minutes";
  EXPECT_LE(*firstTurn, 30s);
  EXPECT_EQ(server->BackDoor().Tables().size(), 8U);
  // The first to sit down gets up, with its chips, and is told so; the others keep their seats.
  EXPECT_FALSE(IsSeated(*crowd[0]));
  EXPECT_EQ(crowd[0]->TakeOps().back(), 500);
  EXPECT_EQ(accounts.Worth(crowd[0]->UserId), accounts.balances.at(crowd[0]->UserId)) << "no chips stay on a table";
  for (std::size_t index = 1; index < crowd.size(); ++index) EXPECT_TRUE(IsSeated(*crowd[index])) << index;
}

TEST_F(BotTablesTest, NobodyWhoPlaysGivesWayButTheMachineThatHoldsMoreThanItsPart) {
  // One machine at its share, at tables of two kinds, and six more that hold one each: all of them play.
  WireClient& own = Person("own", 50'000, "127.0.0.2");
  WireClient& ownToo = Person("own too", 50'000, "127.0.0.2");
  ASSERT_TRUE(own.Play(""));
  ASSERT_TRUE(ownToo.Play("ring"));
  std::vector<WireClient*> players = Crowd(6);
  players.insert(players.end(), {&own, &ownToo});
  RunPlaying(2min, players);
  ASSERT_EQ(server->BackDoor().Tables().size(), 8U);

  // Past its share a machine gives way only with a table of its own that nobody plays at.
  WireClient& third = Person("third", 50'000, "127.0.0.2");
  EXPECT_THAT(Refusal(third, "sng-9"), testing::HasSubstr("Your machine"));
  // A newcomer from a machine that holds nothing takes the place of the machine that holds the most.
  ASSERT_TRUE(RunPlaying(1min, players, [&] { return HasABet(own) && HasABet(ownToo); }));
  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  const std::map<std::string, std::int64_t> worth{{own.UserId, accounts.Worth(own.UserId)},
                                                  {ownToo.UserId, accounts.Worth(ownToo.UserId)}};
  ASSERT_TRUE(ann.Play(""));
  ASSERT_EQ(IsSeated(own) + IsSeated(ownToo), 1);
  const WireClient& gone = IsSeated(own) ? ownToo : own;
  EXPECT_EQ(accounts.balances.at(gone.UserId), worth.at(gone.UserId)) << "what it had bet in the hand came back";
  // And now nobody holds more than another and one: a newcomer takes a bot's place where somebody plays.
  WireClient& bob = Person("bob", 50'000, "127.0.0.4");
  ASSERT_TRUE(bob.Play(""));
  EXPECT_EQ(server->BackDoor().Tables().size(), 8U);
  EXPECT_TRUE(SitsBesideAStranger(bob));
  for (WireClient* const player : players) {
    if (player != &own && player != &ownToo) EXPECT_TRUE(IsSeated(*player)) << player->UserId;
  }
}

TEST_F(BotTablesTest, PastTheBudgetANewcomerTakesABotsPlaceWherePeoplePlayAndCostsItOneTurnAtATime) {
  // Eight machines, each at a table of its own, all playing their turns: none of them may give way.
  const std::vector<WireClient*> crowd = Crowd(8, 1, "ring");
  RunPlaying(1min, crowd);
  ASSERT_EQ(server->BackDoor().Tables().size(), 8U);

  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  ASSERT_TRUE(ann.Play("ring"));
  EXPECT_EQ(server->BackDoor().Tables().size(), 8U);
  EXPECT_TRUE(SitsBesideAStranger(ann));
  const Seconds seated = clock.RealTime();
  ASSERT_TRUE(RunPlaying(1min, crowd, [&] { return HasTheTurn(ann); })) << "no turn within a minute";
  EXPECT_LE(clock.RealTime() - seated, 30s);

  // She never moves, and sits back in after each turn that runs out. The others check where they can, so that a
  // turn that ran out and checked would leave her more turns in that hand; as the button goes round she has the big
  // blind's free option once.
  server->BackDoor().SteerBots([](int, const holdem::SeatView&) { return holdem::Move{holdem::Move::Kind::Call}; });
  std::map<int, int> turnsInHand;
  bool hadTheTurn = false;
  RunPlaying(5min, crowd, [&] {
    const auto table = TableOf(ann);
    if (!table) return true;
    const bool hasTheTurn = HasTheTurn(ann);
    if (hasTheTurn && !hadTheTurn) ++turnsInHand[table->HandsDealt];
    hadTheTurn = hasTheTurn;
    ann.Send(Sit, {{"value", true}});
    return false;
  });
  ASSERT_TRUE(IsSeated(ann));
  EXPECT_GE(turnsInHand.size(), 6U);
  for (const auto& [hand, turns] : turnsInHand) EXPECT_EQ(turns, 1) << "hand " << hand;
}

TEST_F(BotTablesTest, ATableIsIdleOnceItsSittersFirstTurnHasRunOut) {
  std::vector<WireClient*> crowd;
  std::set<const WireClient*> hadTheTurn;
  const WireClient* ranOut = nullptr;
  const auto watch = [&] {
    Run(0.5s);
    for (const WireClient* const sitter : crowd) {
      if (HasTheTurn(*sitter)) {
        hadTheTurn.insert(sitter);
      } else if (hadTheTurn.contains(sitter) && !ranOut) {
        ranOut = sitter;
      }
    }
  };
  const Seconds seated = clock.RealTime();
  for (int index = 1; index <= 8; ++index) {
    crowd.push_back(&Person(fmt::format("guest {}", index), 50'000, fmt::format("127.0.1.{}", index)));
    ASSERT_TRUE(crowd.back()->Play(""));
    watch();
  }
  WireClient& ann = Person("ann", 50'000, "127.0.0.3");
  EXPECT_THAT(Refusal(ann, "ring"), testing::HasSubstr("in play"));

  while (!ranOut && clock.RealTime() - seated < 2min) watch();
  ASSERT_TRUE(ranOut);
  ASSERT_LT(clock.RealTime() - seated, 1min) << "within the grace of whoever sat down last";
  ASSERT_TRUE(ann.Play("ring"));
  EXPECT_FALSE(IsSeated(*ranOut));
  EXPECT_EQ(server->BackDoor().Tables().size(), 8U);
}

}  // namespace
}  // namespace vorlix::sandbox
