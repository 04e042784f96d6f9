// Lets a test that runs the match server in its own process see and fix what players cannot.
#pragma once

#include <functional>

#include "platform/runtime/Time.h"
#include "sandbox/holdem/Bot.h"

namespace vorlix::sandbox {

struct SeatTruth {
  int Number = 0;
  std::string UserId;
  bool IsBot = false;
  /// Without the chips that have been bet.
  holdem::Chips Stack = 0;
  /// Chips that have been bought, and join the stack when the hand is over.
  holdem::Chips PendingChips = 0;
  holdem::Chips StreetBet = 0;
  bool Playing = false;
  /// Empty when the seat was not dealt in.
  holdem::Cards Hole;
};

struct TableTruth {
  std::string MatchId;
  std::vector<SeatTruth> Seats;
  int HandsDealt = 0;
  /// Stays true until the next deal. The stacks have been paid by then, and `Pot` still tells what was played for.
  bool HandHasEnded = false;
  /// Nobody can bet any more, and the board is dealt to the hands still in, face up.
  bool RunningOut = false;
  int ActiveSeat = 0;
  /// When the active seat's turn runs out, on the server's clock.
  Seconds TurnEndsAt{};
  /// Live bets included.
  holdem::Chips Pot = 0;
  holdem::Cards Board;
};

class ITablesBackDoor {
public:
  using BotMind = std::function<holdem::Move(int seat, const holdem::SeatView&)>;

  virtual ~ITablesBackDoor() = default;

  /// The oldest first. The first person to join a table gets seat 1.
  virtual std::vector<TableTruth> Tables() const = 0;
  /// For the next hand dealt at any table: `{.Holes = {{1, CardsNamed("AH AS")}}, .Board = CardsNamed("2C 7D 9H")}`.
  virtual void RigNextDeal(holdem::RiggedCards cards) = 0;
  /// Players see it with their next snapshot. In a running hand, one who is all in stays so and any other keeps a chip.
  virtual void SetStack(const std::string& matchId, int seat, holdem::Chips stack) = 0;
  /// Decides for every bot until it is replaced, or cleared by an empty function.
  virtual void SteerBots(BotMind mind) = 0;
  /// Sends a chat line to the whole table as if the player on `seat`, a bot as well, had typed it.
  virtual void Say(const std::string& matchId, int seat, const std::string& message) = 0;
};

}  // namespace vorlix::sandbox
