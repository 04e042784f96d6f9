#include "modules/poker_room/MoveLabel.h"

#include <array>

#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

using enum MoveLabel::Kind;

std::string Amount(std::int64_t chips) {
  return FormattingTools::FormatCoins(chips, CoinFormat::M_K_C, DecimalAmount::Double);
}

/// The street's bet, also when the street has closed with this move and its chips are on their way to the pot.
template <class Seat>
std::int64_t StreetBetOf(const Seat& seat) {
  return seat.current_bet > 0 ? seat.current_bet : seat.chips_to_pot;
}

}  // namespace

const char* MoveLabel::KindName() const {
  static constexpr std::array Names{"fold", "check", "call", "bet", "raise", "allIn", "won"};
  return Names.at(static_cast<std::size_t>(What));
}

std::optional<MoveLabel> MoveLabel::Of(const PlayerDTO& seat) {
  if (!seat.last_player_action) return std::nullopt;
  return Of(*seat.last_player_action, seat.stack, StreetBetOf(seat));
}

std::optional<MoveLabel> MoveLabel::Of(const GameStateDTO& own) {
  if (!own.last_player_action) return std::nullopt;
  return Of(*own.last_player_action, own.stack, StreetBetOf(own));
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
