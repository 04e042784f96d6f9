// The arithmetic of the table screen: where a seat is drawn, what the raise panel offers, how chips are stacked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/poker/MatchMessages.h"

namespace vorlix::TableRules {

inline constexpr int MaxNumberOfSeats = 9;

/// The entry of the seat list that draws `seat` for a player sitting at `ownSeat`; entry 0 follows the own seat.
/// None for a seat number outside 1 to 9.
std::optional<int> SeatIndex(int seat, int ownSeat);
/// The dealer button's position: 0 when the player deals, k when the k-th seat after the player does.
int DealerPosition(int dealerSeat, int ownSeat);

/// The first (limit - 2) characters and "..." for a name longer than a limit above 1. Counts characters, not bytes.
std::string ShortenName(const std::string& name, int limit);

/// "Main pot:", then "Side pot:" for a second of two, or "Side pot 1:", "Side pot 2:"... for three or more.
std::string PotLabel(int index, int count);

/// (total winner pot - winnings) / total winner pot, to two decimals with halves to even; 0 for a hand not won.
double Rake(std::int64_t totalWinnings, std::int64_t totalWinnerPot);

/// How many chips of each value an amount is drawn with: the largest values first, at most `slots` chips in all.
struct ChipGroup {
  int Count = 0;
  std::size_t Definition = 0;
};
std::vector<ChipGroup> SplitIntoChips(std::int64_t amount, const std::vector<std::int64_t>& values, int slots);

/// The raise panel's range in big-blind steps. A zero big blind gives a panel of one step.
struct RaiseRange {
  std::int64_t Minimum = 0;
  std::int64_t Maximum = 0;
  std::int64_t BigBlind = 0;

  /// From the least raise, the highest bet and the street's last full raise on top of it, or all in when the stack is
  /// shorter, to all in.
  static RaiseRange From(const GameStateDTO& state, std::int64_t highestBet, std::int64_t fullRaise);
  /// Within the range, whatever asked for it.
  std::int64_t Clamp(std::int64_t amount) const { return std::clamp(amount, Minimum, Maximum); }

  int Steps() const;
  int StepOf(std::int64_t amount) const;
  std::int64_t AmountOf(int step) const;
  /// Where an amount lies on the track, in steps: between two for one that is not a whole number of big blinds over
  /// the least raise.
  double PositionOf(std::int64_t amount) const;
};

/// Whether the presets are multiples of the top bet, and not fractions of the pot.
bool UsesTopBetMultiples(const GameStateDTO& state);
/// The first pot's total, or three big blinds when there is none.
std::int64_t PotValue(const GameStateDTO& state);
/// The amount of preset 1 to 4, before it is capped at the maximum.
std::int64_t PresetAmount(int button, bool topBetMultiples, std::int64_t highestBet, std::int64_t potValue,
                          std::int64_t maximum);

/// Which of three sounds an amount of chips earns, by thresholds in big blinds: the small one below `mediumBlinds`,
/// the medium one below `bigBlinds`, else the big one.
enum class SoundSize { Small, Medium, Big };
SoundSize SoundSizeOf(std::int64_t amount, std::int64_t bigBlind, int mediumBlinds, int bigBlinds);

/// What the result panel sounds as it opens. A pot that ended below `bigWinBlinds` is a small win whoever took it; a
/// big one sounds only when a rival took it. A panel during a hand sounds all in once the own stack is empty.
enum class ResultSound { None, SmallWin, RivalBigWin, AllIn };
struct ResultMoment {
  bool HandHasEnded = false;
  std::int64_t Pot = 0;
  std::string VillainWinner;
  std::int64_t OwnStack = 0;
  std::int64_t BigBlind = 0;
};
ResultSound ResultSoundOf(const ResultMoment& moment, int bigWinBlinds);

/// The largest current bet among the other players, of those still in the hand only if `liveOnly`.
std::int64_t HighestBet(const GameStateDTO& state, bool liveOnly);

/// The time of a turn that is over, from 0 to 1; 0 for a turn of no length.
double ElapsedShare(double total, double left);

}  // namespace vorlix::TableRules
