#include "sandbox/holdem/Hand.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace vorlix::sandbox::holdem {
namespace {

using enum Move::Kind;

/// Takes as much of the amount as the player has.
Chips Pay(Player& player, Chips amount) {
  const Chips paid = std::min(amount, player.Stack);
  player.Stack -= paid;
  player.Bet += paid;
  return paid;
}

void Wager(Player& player, Chips amount) {
  player.StreetBet += Pay(player, amount);
}

/// By how much the player's bet on this street exceeds everybody else's.
Chips Unmatched(const Player& player, const std::vector<Player>& players) {
  Chips matched = 0;
  for (const Player& other : players) {
    if (&other != &player) matched = std::max(matched, other.StreetBet);
  }
  return std::max<Chips>(0, player.StreetBet - matched);
}

/// The chips that each player has put in above one total and up to another.
Pot Layer(const std::vector<Player>& players, Chips floor, Chips ceiling) {
  Pot pot;
  for (const Player& player : players) {
    if (player.Bet <= floor) continue;
    pot.Total += std::min(player.Bet, ceiling) - floor;
    if (!player.Folded) pot.Seats.push_back(player.Seat);
  }
  return pot;
}

}  // namespace

Hand::Hand(std::vector<Player> players, int dealerSeat, const Blinds& blinds, IRandom& random,
           const RiggedCards& rigged)
    : _players(std::move(players)), _bigBlind(blinds.Big), _fullRaise(blinds.Big) {
  std::ranges::sort(_players, {},
                    [&](const Player& player) { return std::pair(player.Seat <= dealerSeat, player.Seat); });
  Deal(random, rigged);
  PostBlinds(blinds);
  Advance();
}

void Hand::Deal(IRandom& random, const RiggedCards& rigged) {
  Cards taken = _board = rigged.Board;
  for (Player& player : _players) {
    if (rigged.Holes.contains(player.Seat)) player.Hole = rigged.Holes.at(player.Seat);
    taken.insert(taken.end(), player.Hole.begin(), player.Hole.end());
  }
  Deck deck(taken);
  for (Player& player : _players) deck.DealUpTo(HoleSize, player.Hole, random);
  deck.DealUpTo(BoardSize, _board, random);
}

void Hand::PostBlinds(const Blinds& blinds) {
  for (Player& player : _players) Pay(player, blinds.Ante);

  const bool headsUp = _players.size() == 2;
  const std::size_t small = headsUp ? 1 : 0;
  const std::size_t big = headsUp ? 0 : 1;
  Wager(_players[small], blinds.Small);
  Wager(_players[big], blinds.Big);
  _smallBlindSeat = _players[small].Seat;
  _lastAggressorSeat = _bigBlindSeat = _players[big].Seat;
  _topBet = blinds.Big;
  for (const Player& player : _players) _topBet = std::max(_topBet, player.StreetBet);
  _turn = big + 1;
}

bool Hand::Act(int seat, Move move) {
  if (_phase != Phase::Betting || seat != ActiveSeat()) return false;
  const auto legal = Legalize(move);
  if (!legal) return false;
  BeginStep();
  Apply(*legal);
  Advance();
  return true;
}

bool Hand::SetAway(int seat, bool away) {
  At(seat).Away = away;
  if (!away || seat != ActiveSeat()) return false;
  BeginStep();
  Advance();
  return true;
}

bool Hand::Forfeit(int seat) {
  if (IsOver() || At(seat).Folded) return false;
  if (Act(seat, {Fold})) return true;
  At(seat).Folded = true;
  const bool playGoesOn = PlayersLeft() > 1 && (_phase == Phase::RunningOut || MustAct(_players[_turn]));
  if (playGoesOn) return false;
  BeginStep();
  Advance();
  return true;
}

void Hand::RunOut() {
  BeginStep();
  if (_street == Street::River) return PayOut();
  OpenNextStreet();
}

void Hand::BeginStep() {
  _lastMove.reset();
  for (Player& player : _players) player.Swept = 0;
}

Options Hand::ActiveOptions() const {
  const Player& player = _players[_turn];
  const Chips owed = HighestBet() - player.StreetBet;
  // An all-in that falls short of a full raise does not reopen the betting for those who have acted.
  const bool open = (!player.HasActed || owed >= _fullRaise) && PlayersWhoCanBet() > 1;
  const Chips spare = open ? std::max<Chips>(0, player.Stack - owed) : 0;
  return {.ToCall = std::min(owed, player.Stack), .MinRaise = std::min(_fullRaise, spare), .MaxRaise = spare};
}

std::optional<Move> Hand::Legalize(Move move) const {
  const Options options = ActiveOptions();
  const Move stayIn{options.ToCall > 0 ? Call : Check, options.ToCall};
  if (move.What == Fold) return Move{Fold};
  if (move.What != Raise) return move.What == stayIn.What ? std::optional(stayIn) : std::nullopt;
  return options.CanRaise() ? Move{Raise, std::clamp(move.Amount, options.MinRaise, options.MaxRaise)} : stayIn;
}

void Hand::Apply(Move move) {
  Player& player = _players[_turn];
  _lastMove = player.LastMove = move;
  player.HasActed = true;
  player.Folded = move.What == Fold;
  if (move.What == Call) Wager(player, move.Amount);
  if (move.What == Raise) {
    Wager(player, _topBet - player.StreetBet + move.Amount);
    _topBet = player.StreetBet;
    _fullRaise = std::max(_fullRaise, move.Amount);
    _lastAggressorSeat = player.Seat;
  }
}

/// Plays on until somebody who is present has a decision to make, or the betting is over for good.
void Hand::Advance() {
  while (true) {
    if (PlayersLeft() > 1 && PassTurn()) {
      if (!_players[_turn].Away) return;
      Apply({ActiveOptions().ToCall > 0 ? Fold : Check});
      continue;
    }
    CloseStreet();
    if (PlayersLeft() == 1) return PayOut();
    if (PlayersWhoCanBet() < 2) {
      _wentAllIn = true;
      _phase = Phase::RunningOut;
      return;
    }
    if (_street == Street::River) return PayOut();
    OpenNextStreet();
  }
}

bool Hand::MustAct(const Player& player) const {
  return player.CanBet() &&
         ((player.StreetBet < _topBet && FacesAnyone(player)) || (!player.HasActed && PlayersWhoCanBet() > 1));
}

/// One who has already covered every all-in against them need not put in more, whatever the bet.
bool Hand::FacesAnyone(const Player& player) const {
  return std::ranges::any_of(_players, [&](const Player& other) {
    return &other != &player && !other.Folded && (other.CanBet() || other.StreetBet > player.StreetBet);
  });
}

/// Moves the turn on to the first player who must act, if there is one.
bool Hand::PassTurn() {
  for (std::size_t tried = 0; tried < _players.size(); ++tried, ++_turn) {
    _turn %= _players.size();
    if (MustAct(_players[_turn])) return true;
  }
  _turn = 0;
  return false;
}

void Hand::CloseStreet() {
  // A bet that nobody has matched goes back to its owner before the pot is counted, also when it was all they had.
  for (Player& player : _players) {
    if (!player.Folded) Wager(player, -Unmatched(player, _players));
  }
  for (Player& player : _players) {
    player.Swept += player.PreviousStreetBet = std::exchange(player.StreetBet, 0);
    player.HasActed = false;
  }
}

void Hand::OpenNextStreet() {
  _street = static_cast<Street>(static_cast<int>(_street) + 1);
  _topBet = 0;
  _fullRaise = _bigBlind;
  _turn = 0;
}

std::vector<Pot> Hand::Pots() const {
  if (IsOver()) return _paidPots;
  std::set<Chips> ceilings{PotTotal()};
  for (const Player& player : _players) {
    if (player.IsAllIn()) ceilings.insert(player.Bet);
  }
  std::vector<Pot> pots;
  Chips floor = 0;
  for (const Chips ceiling : ceilings) {
    Pot layer = Layer(_players, std::exchange(floor, ceiling), ceiling);
    if (pots.empty() || !layer.Seats.empty()) {
      pots.push_back(std::move(layer));
    } else {
      pots.back().Total += layer.Total;  // left behind by players who have folded
    }
  }
  return pots;
}

void Hand::PayOut() {
  _paidPots = Pots();
  // Everybody who had paid may have walked away, leaving the pot to a player who has not.
  if (PlayersLeft() == 1) _paidPots.front().Seats = {std::ranges::find(_players, false, &Player::Folded)->Seat};
  for (Pot& pot : _paidPots) {
    pot.Winners = BestOf(pot.Seats);
    const Chips winners = std::ssize(pot.Winners);
    for (Chips place = 0; place < winners; ++place) {
      At(pot.Winners[place]).Won += pot.Total / winners + (place < pot.Total % winners ? 1 : 0);
    }
  }
  for (Player& player : _players) player.Stack += player.Won;
  _phase = Phase::Over;
}

std::vector<int> Hand::BestOf(const std::vector<int>& seats) const {
  HandValue best;
  for (const int seat : seats) best = std::max(best, ValueOf(seat));
  std::vector<int> winners = seats;
  std::erase_if(winners, [&](int seat) { return ValueOf(seat) < best; });
  return winners;
}

bool Hand::MustShow(int seat) const {
  if (PlayerAt(seat).Folded) return false;
  // Once the cards can no longer be bet on, every hand still in is turned face up.
  if (_phase == Phase::RunningOut) return true;
  if (!EndedInShowdown()) return false;
  const Player& aggressor = PlayerAt(_lastAggressorSeat);
  const bool nobodyWasCalled = !aggressor.Folded && aggressor.LastMove && aggressor.LastMove->What != Raise;
  const auto wins = [&](const Pot& pot) { return std::ranges::count(pot.Winners, seat) > 0; };
  if (_wentAllIn || nobodyWasCalled || std::ranges::any_of(_paidPots, wins)) return true;

  // Cards are turned over from the last aggressor on; those who sit behind the winner may muck.
  const int first = aggressor.Seat;
  const int last = std::ranges::max(_paidPots.front().Winners);
  return first <= last ? first <= seat && seat <= last : first <= seat || seat <= last;
}

Cards Hand::Board() const {
  static constexpr std::array OpenCards{0, 3, 4, 5};
  return {_board.begin(), _board.begin() + OpenCards.at(static_cast<std::size_t>(_street))};
}

const Player& Hand::PlayerAt(int seat) const {
  const auto player = std::ranges::find(_players, seat, &Player::Seat);
  if (player == _players.end()) throw std::out_of_range("That seat was not dealt in");
  return *player;
}

int Hand::PlayersLeft() const {
  return static_cast<int>(std::ranges::count(_players, false, &Player::Folded));
}

int Hand::PlayersWhoCanBet() const {
  return static_cast<int>(std::ranges::count_if(_players, &Player::CanBet));
}

Chips Hand::PotTotal() const {
  Chips total = 0;
  for (const Player& player : _players) total += player.Bet;
  return total;
}

}  // namespace vorlix::sandbox::holdem
