// One hand of No-Limit Hold'em, from the blinds to the payout. It knows nothing of time, sockets or accounts.
#pragma once

#include <cstdint>
#include <map>

#include "sandbox/holdem/HandValue.h"

namespace vorlix::sandbox::holdem {

using Chips = std::int64_t;

enum class Street { PreFlop, Flop, Turn, River };

struct Move {
  enum class Kind { Fold, Check, Call, Raise };

  Kind What = Kind::Fold;
  /// For a raise, the chips on top of the highest bet. In the record of a call, the chips that it took.
  Chips Amount = 0;
};

struct Player {
  int Seat = 0;
  /// Without the chips that have been bet.
  Chips Stack = 0;
  /// Checks when that is free and folds when it is not, without being asked.
  bool Away = false;

  Cards Hole;
  bool Folded = false;
  /// The chips put in during the whole hand, during this street and during the one before.
  Chips Bet = 0;
  Chips StreetBet = 0;
  Chips PreviousStreetBet = 0;
  /// The street bets that the latest step has swept into the pot.
  Chips Swept = 0;
  std::optional<Move> LastMove;
  bool HasActed = false;
  /// The player's share of the pots, which never hold a bet that nobody matched.
  Chips Won = 0;

  bool IsAllIn() const { return !Folded && Stack == 0; }
  bool CanBet() const { return !Folded && Stack > 0; }
};

struct Pot {
  Chips Total = 0;
  /// The seats that have paid into it and are still in the hand.
  std::vector<int> Seats;
  /// Once the hand is over: from the dealer's left on, which is also who gets the odd chips.
  std::vector<int> Winners;
};

struct Blinds {
  Chips Small = 0;
  Chips Big = 0;
  Chips Ante = 0;
};

/// Cards that are fixed in advance, none of them twice. What it leaves open is dealt at random.
struct RiggedCards {
  std::map<int, Cards> Holes;
  Cards Board;
};

/// What the player whose turn it is may do. Folding is always allowed.
struct Options {
  /// 0 when the player may check; the whole stack when that is less than the bet.
  Chips ToCall = 0;
  /// On top of the highest bet; both 0 when the player may not raise.
  Chips MinRaise = 0;
  Chips MaxRaise = 0;

  bool CanRaise() const { return MaxRaise > 0; }
};

/// The hand advances in steps: the deal, a move with all that follows from it, or a street of the run-out.
class Hand {
public:
  static constexpr std::size_t HoleSize = 2;
  static constexpr std::size_t BoardSize = 5;

  enum class Phase {
    Betting,
    /// Nobody is left to bet against; `RunOut` deals the rest of the board to the hands still in, face up.
    RunningOut,
    Over
  };

  /// Takes two to nine players with chips, the dealer among them.
  Hand(std::vector<Player> players, int dealerSeat, const Blinds& blinds, IRandom& random,
       const RiggedCards& rigged = {});

  // Each of these three tells whether the hand has made a step.
  /// Refuses a move out of turn, a check against a bet and a call without one. A raise is never refused: it is brought
  /// into the legal range, and becomes a call or a check when there is none.
  bool Act(int seat, Move move);
  bool SetAway(int seat, bool away);
  /// Folds at once, also out of turn.
  bool Forfeit(int seat);

  /// Deals the next street, or after the river shows down.
  void RunOut();
  /// Must leave a player who is still in the hand all-in, or not, as before.
  void SetStack(int seat, Chips stack) { At(seat).Stack = stack; }

  Phase CurrentPhase() const { return _phase; }
  bool IsOver() const { return _phase == Phase::Over; }
  Street CurrentStreet() const { return _street; }
  /// The community cards that lie open.
  Cards Board() const;
  /// From the dealer's left on; the dealer comes last.
  const std::vector<Player>& Players() const { return _players; }
  const Player& PlayerAt(int seat) const;
  int PlayersLeft() const;

  int DealerSeat() const { return _players.back().Seat; }
  int SmallBlindSeat() const { return _smallBlindSeat; }
  int BigBlindSeat() const { return _bigBlindSeat; }
  /// The big blind's until somebody raises.
  int LastAggressorSeat() const { return _lastAggressorSeat; }
  /// 0 when nobody is to act.
  int ActiveSeat() const { return _phase == Phase::Betting ? _players[_turn].Seat : 0; }
  Options ActiveOptions() const;
  Chips BigBlind() const { return _bigBlind; }
  /// What everybody must match on this street. A bet stands once made, even when its maker is short of it (a big blind
  /// who is all in for less) or has folded since.
  Chips HighestBet() const { return _topBet; }
  const std::optional<Move>& LastMove() const { return _lastMove; }

  /// The main pot first, live bets included.
  std::vector<Pot> Pots() const;
  Chips PotTotal() const;

  bool WentAllIn() const { return _wentAllIn; }
  bool EndedInShowdown() const { return IsOver() && PlayersLeft() > 1; }
  /// Whether the seat's cards lie face up for everybody: from the run-out on, and at a showdown unless it may muck.
  bool MustShow(int seat) const;
  /// With the board as it lies.
  HandValue ValueOf(int seat) const { return HandValue::Of(PlayerAt(seat).Hole, Board()); }

private:
  Player& At(int seat) { return const_cast<Player&>(PlayerAt(seat)); }
  void Deal(IRandom& random, const RiggedCards& rigged);
  void PostBlinds(const Blinds& blinds);

  void BeginStep();
  std::optional<Move> Legalize(Move move) const;
  void Apply(Move move);
  void Advance();
  bool MustAct(const Player& player) const;
  /// Whether anybody else still in the hand could win more of the player's chips.
  bool FacesAnyone(const Player& player) const;
  bool PassTurn();
  int PlayersWhoCanBet() const;
  void CloseStreet();
  void OpenNextStreet();

  void PayOut();
  std::vector<int> BestOf(const std::vector<int>& seats) const;

  std::vector<Player> _players;
  Cards _board;
  Chips _bigBlind;
  int _smallBlindSeat = 0;
  int _bigBlindSeat = 0;
  int _lastAggressorSeat = 0;

  Phase _phase = Phase::Betting;
  Street _street = Street::PreFlop;
  /// The index of the player to act.
  std::size_t _turn = 0;
  Chips _topBet = 0;
  /// The size of the street's last full raise, which the next must match.
  Chips _fullRaise;
  std::optional<Move> _lastMove;
  bool _wentAllIn = false;
  std::vector<Pot> _paidPots;
};

}  // namespace vorlix::sandbox::holdem
