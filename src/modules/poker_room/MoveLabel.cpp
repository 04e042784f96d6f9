#include "modules/poker_room/MoveLabel.h"

#include <algorithm>
#include <array>

#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

using enum MoveLabel::Kind;

std::string Amount(std::int64_t chips) {
  return FormattingTools::FormatCoins(chips, CoinFormat::M_K_C, DecimalAmount::Double);
}

/// What a seat has in front of it, alike for the own seat and the others.
struct Bets {
  std::int64_t Stack = 0;
  /// On the street that is being bet.
  std::int64_t Live = 0;
  /// Gone to the pot with this snapshot, as its street closed.
  std::int64_t Swept = 0;
  bool Playing = false;
  std::optional<PlayerActionDTO> Move;
};

template <class Seat>
Bets BetsOf(const Seat& seat) {
  return {seat.stack, seat.current_bet, seat.chips_to_pot, seat.playing, seat.last_player_action};
}

std::optional<Bets> BetsOf(const GameStateDTO& state, int seat) {
  if (seat == state.seat) return BetsOf(state);
  const auto player = std::ranges::find(state.players, seat, &PlayerDTO::seat);
  return player == state.players.end() ? std::nullopt : std::optional(BetsOf(*player));
}

template <class Visit>
void EachOtherSeat(const GameStateDTO& state, int seat, Visit visit) {
  if (state.seat != seat) visit(BetsOf(state));
  for (const PlayerDTO& player : state.players) {
    if (player.seat != seat) visit(BetsOf(player));
  }
}

/// The highest bet of the street when the seat raised, from what the others had in as it closed: whoever called did so
/// on top of what they had in before, and whoever set that bet has it in still, or more by a call.
std::int64_t HighestBetBefore(const GameStateDTO& state, int seat) {
  std::int64_t highest = 0;
  EachOtherSeat(state, seat, [&](const Bets& other) {
    const bool called = other.Move && other.Move->op_code == OpCodes::Call;
    highest = std::max(highest, other.Swept - (called ? other.Move->amount : 0));
  });
  return highest;
}

bool NobodyElsePlays(const GameStateDTO& state, int seat) {
  bool anybody = false;
  EachOtherSeat(state, seat, [&](const Bets& other) { anybody = anybody || other.Playing; });
  return !anybody;
}

/// A move of a street whose bets have gone to the pot with this snapshot, or before it.
std::optional<MoveLabel> Closed(const GameStateDTO& state, int seat, const Bets& bets) {
  const PlayerActionDTO& move = *bets.Move;
  if (move.op_code == OpCodes::Call) {
    if (bets.Stack > 0) return MoveLabel{Call, "CALL " + Amount(move.amount)};
    return MoveLabel{AllIn, bets.Swept > 0 ? "ALL IN " + Amount(bets.Swept) : "ALL IN"};
  }
  // A bet that everybody folded to came back whole.
  const bool cameBackWhole = bets.Swept == 0 && state.hand_has_ended && NobodyElsePlays(state, seat);
  if (bets.Swept == 0 && !cameBackWhole) {
    if (bets.Stack == 0) return MoveLabel{AllIn, "ALL IN"};
    return std::nullopt;
  }
  const std::int64_t before = HighestBetBefore(state, seat);
  const std::int64_t made = before + move.amount;
  const std::int64_t back = made - bets.Swept;
  // Until the hand pays out, a stack that is all that came back was pushed in whole.
  if (bets.Stack == 0 || (back > 0 && bets.Stack == back && !state.hand_has_ended)) {
    return MoveLabel{AllIn, "ALL IN " + Amount(made)};
  }
  if (before == 0) return MoveLabel{Bet, "BET " + Amount(made)};
  return MoveLabel{Raise, "RAISE TO " + Amount(made)};
}

}  // namespace

const char* MoveLabel::KindName() const {
  static constexpr std::array Names{"fold", "check", "call", "bet", "raise", "allIn", "won"};
  return Names.at(static_cast<std::size_t>(What));
}

std::optional<MoveLabel> MoveLabel::Of(const GameStateDTO& state, int seat) {
  const std::optional<Bets> bets = BetsOf(state, seat);
  if (!bets || !bets->Move) return std::nullopt;
  const std::int64_t op = bets->Move->op_code;
  const bool putChipsIn = op == OpCodes::Call || op == OpCodes::Raise;
  if (!putChipsIn || bets->Live > 0) return Of(*bets->Move, bets->Stack, bets->Live);
  return Closed(state, seat, *bets);
}

std::optional<MoveLabel> MoveLabel::Of(const PlayerActionDTO& move, std::int64_t stack, std::int64_t streetBet) {
  switch (move.op_code) {
    case OpCodes::Fold: return MoveLabel{Fold, "FOLD"};
    case OpCodes::Check: return MoveLabel{Check, "CHECK"};
    case OpCodes::Call:
      if (stack == 0) return MoveLabel{AllIn, "ALL IN " + Amount(streetBet)};
      return MoveLabel{Call, "CALL " + Amount(move.amount)};
    case OpCodes::Raise:
      if (stack == 0) return MoveLabel{AllIn, "ALL IN " + Amount(streetBet)};
      // A raise's amount is what it put on top of the street's highest bet, so it is the whole bet when there was none.
      if (move.amount >= streetBet) return MoveLabel{Bet, "BET " + Amount(streetBet)};
      return MoveLabel{Raise, "RAISE TO " + Amount(streetBet)};
    default: return std::nullopt;
  }
}

MoveLabel MoveLabel::Won(std::int64_t chips) {
  return {Kind::Won, "WON " + Amount(chips)};
}

}  // namespace vorlix
