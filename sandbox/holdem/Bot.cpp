#include "sandbox/holdem/Bot.h"

#include <algorithm>
#include <cmath>

namespace vorlix::sandbox::holdem {
namespace {

constexpr int Trials = 160;
/// A hand is strong when it is this part of the way from an average one to a certain win.
constexpr double StrongMargin = 0.2;
/// For a single blind, a hand is worth a look when it is this much better than an average one.
constexpr double PlayableFactor = 1.12;

/// How often the hand wins against random ones, found by dealing the rest out.
double WinningChance(const SeatView& view, int rivals, IRandom& random) {
  Cards seen = view.Hole;
  seen.insert(seen.end(), view.Board.begin(), view.Board.end());
  Deck deck(seen);
  Cards board;
  Cards rivalHole;
  double wins = 0;
  for (int trial = 0; trial < Trials; ++trial) {
    deck.Gather();
    board = view.Board;
    deck.DealUpTo(Hand::BoardSize, board, random);
    HandValue bestRival;
    for (int rival = 0; rival < rivals; ++rival) {
      rivalHole.clear();
      deck.DealUpTo(Hand::HoleSize, rivalHole, random);
      bestRival = std::max(bestRival, HandValue::Of(rivalHole, board));
    }
    const HandValue own = HandValue::Of(view.Hole, board);
    if (own >= bestRival) wins += own == bestRival ? 0.5 : 1;
  }
  return wins / Trials;
}

double Ratio(Chips part, Chips whole) {
  return static_cast<double>(part) / static_cast<double>(std::max<Chips>(whole, 1));
}

/// More than a blind is asked for.
bool FacesABet(const SeatView& view) {
  return view.May.ToCall > (view.Board.empty() ? view.BigBlind : 0);
}

/// However many are still in, few will stay to the end, and fewer once somebody has bet.
int RivalsToBeat(const SeatView& view) {
  if (!FacesABet(view)) return std::min(view.Opponents, 3);
  return std::min(view.Opponents, view.Board.empty() ? 1 : 2);
}

/// Those who bet and call hold better than random cards, so a chance counts for less the more has gone in.
double Discounted(double chance, const SeatView& view) {
  const double potGrowth = std::clamp(std::log2(Ratio(view.Pot, 3 * view.BigBlind)), 0.0, 4.0);
  const double pressure = FacesABet(view) ? 0.8 * Ratio(view.May.ToCall, view.Pot) + 0.5 * potGrowth : 0.2 * potGrowth;
  return std::pow(chance, 1 + pressure);
}

/// From half the pot to nearly all of it, in round figures; or everything, when little would be left behind.
Move SizedRaise(const SeatView& view, IRandom& random) {
  const Chips unit = std::max<Chips>(view.BigBlind / 2, 1);
  const Chips amount = std::llround(Ratio(view.Pot + view.May.ToCall, unit) * random.Range(0.45, 0.85)) * unit;
  return {Move::Kind::Raise, Ratio(amount, view.May.MaxRaise) > 0.7 ? view.May.MaxRaise : amount};
}

}  // namespace

SeatView SeatView::OfActiveSeat(const Hand& hand) {
  const Player& player = hand.PlayerAt(hand.ActiveSeat());
  return {.Hole = player.Hole,
          .Board = hand.Board(),
          .Opponents = hand.PlayersLeft() - 1,
          .Stack = player.Stack,
          .Pot = hand.PotTotal(),
          .BigBlind = hand.BigBlind(),
          .May = hand.ActiveOptions()};
}

Bot Bot::WithRandomStyle(IRandom& random) {
  return {
      .Optimism = random.Range(0.0, 0.06), .Aggression = random.Range(0.5, 0.9), .Bluffing = random.Range(0.03, 0.15)};
}

Move Bot::Decide(const SeatView& view, IRandom& random) const {
  const int rivals = RivalsToBeat(view);
  const double average = 1.0 / (rivals + 1);
  const double chance = Discounted(WinningChance(view, rivals, random), view);
  const Chips toCall = view.May.ToCall;

  const bool strong = chance > std::lerp(average, 1.0, StrongMargin);
  const double urgeToRaise = strong ? Aggression : (toCall == 0 ? Bluffing : 0);
  if (view.May.CanRaise() && random.Value() < urgeToRaise) return SizedRaise(view, random);
  if (toCall == 0) return {Move::Kind::Check};

  double needed = Ratio(toCall, view.Pot + toCall);
  if (!FacesABet(view)) needed = std::min(needed, average * PlayableFactor);
  return {strong || chance + Optimism >= needed ? Move::Kind::Call : Move::Kind::Fold};
}

}  // namespace vorlix::sandbox::holdem
