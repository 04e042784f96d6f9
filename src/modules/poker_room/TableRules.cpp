/*
 * Works out seats, labels, chip stacks, raise amounts and sounds for the table screen, from its
 * arguments alone and without stored state. RaiseRange ties the raise panel together: From sets
 * the limits, and the other methods turn amounts into big-blind steps and back. Integer divisions
 * drop the remainder unless a function rounds by itself.
 */
#include "modules/poker_room/TableRules.h"

#include <algorithm>
#include <cmath>

namespace vorlix::TableRules {

std::optional<int> SeatIndex(int seat, int ownSeat) {
  if (seat < 1 || seat > MaxNumberOfSeats) return std::nullopt;
  const int d = seat - ownSeat - 1;
  // The remainder of a negative number is negative in C++, hence the added nine. Seat 2 seen from
  // seat 5 gives -4, then 5. The own seat gives -1, then 8, the last entry.
  const int index = ((d % MaxNumberOfSeats) + MaxNumberOfSeats) % MaxNumberOfSeats;
  return index;
}

int DealerPosition(int dealerSeat, int ownSeat) {
  const int d = dealerSeat - ownSeat - 1;
  const int index = ((d % MaxNumberOfSeats) + MaxNumberOfSeats) % MaxNumberOfSeats;
  // Shifted by one against SeatIndex, so that the own seat wraps from 8 to 0 and the next seat
  // becomes 1.
  return (index + 1) % MaxNumberOfSeats;
}

std::string ShortenName(const std::string& name, int limit) {
  // Cut between characters, never inside one.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the other bytes mark where
    // one starts.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  // Returning here for a limit of 1 or less also keeps the index limit - 2 below from going
  // negative. A limit of 10 cuts a name of 12 characters to its first 8 and the dots.
  if (limit <= 1 || std::ssize(starts) <= limit) return name;
  return name.substr(0, starts[limit - 2]) + "...";
}

std::string PotLabel(int index, int count) {
  if (index == 0) return "Main pot:";
  if (count < 3) return "Side pot:";
  return "Side pot " + std::to_string(index) + ":";
}

double Rake(std::int64_t totalWinnings, std::int64_t totalWinnerPot) {
  if (totalWinnings <= 0 || totalWinnerPot == 0) return 0;
  const double share =
      static_cast<double>(totalWinnerPot - totalWinnings) / static_cast<double>(totalWinnerPot) * 100.0;
  // The share is in percent here, so rounding it to a whole number leaves two decimals. Winnings
  // of 950 from a pot of 1000 give 5, then 0.05; a share of 2.5 becomes 0.02.
  return std::nearbyint(share) / 100.0;  // the default rounding mode rounds halves to even
}

std::vector<ChipGroup> SplitIntoChips(std::int64_t amount, const std::vector<std::int64_t>& values, int slots) {
  std::vector<ChipGroup> groups;
  int used = 0;
  std::int64_t rest = amount;
  for (std::size_t i = 0; i < values.size() && used < slots && rest >= 1; ++i) {
    if (values[i] <= 0 || values[i] > rest) continue;
    // With values 1000, 500 and 100 and five slots, 1750 becomes one, one and two chips, and the
    // last 50 is not drawn. With three slots it stops after the first 100.
    const int count = static_cast<int>(std::min<std::int64_t>(rest / values[i], slots - used));
    groups.push_back({count, i});
    used += count;
    rest %= values[i];
  }
  return groups;
}

RaiseRange RaiseRange::From(const GameStateDTO& state, std::int64_t highestBet, std::int64_t fullRaise) {
  const std::int64_t allIn = state.stack + state.current_bet;
  // Amounts count the chips already bet on the street. A stack of 900 with 100 bet is all in at
  // 1000, so a least raise of 800 + 400 comes down to 1000. Minimum thus stays at or below
  // Maximum, as std::clamp requires.
  return {
      .Minimum = std::min(highestBet + fullRaise, allIn), .Maximum = allIn, .BigBlind = state.table_config.big_blind};
}

int RaiseRange::Steps() const {
  if (BigBlind <= 0) return 0;
  // A last part of a big blind makes no step: from 200 to 1050 with a big blind of 100 there are
  // 8.
  return static_cast<int>(std::max<std::int64_t>(0, (Maximum - Minimum) / BigBlind));
}

int RaiseRange::StepOf(std::int64_t amount) const {
  return BigBlind <= 0 ? 0 : static_cast<int>((amount - Minimum) / BigBlind);
}

std::int64_t RaiseRange::AmountOf(int step) const {
  const float amount = static_cast<float>(Minimum) + static_cast<float>(BigBlind) * static_cast<float>(step);
  return static_cast<std::int64_t>(std::nearbyint(amount));
}

double RaiseRange::PositionOf(std::int64_t amount) const {
  return BigBlind <= 0 ? 0 : static_cast<double>(amount - Minimum) / static_cast<double>(BigBlind);
}

bool UsesTopBetMultiples(const GameStateDTO& state) {
  const bool preFlop = state.table.size() < 3;
  return preFlop || state.bet < state.top_bet;
}

std::int64_t PotValue(const GameStateDTO& state) {
  // A first pot of zero counts as no pot, so the presets still have something to take a fraction
  // of.
  if (state.pots && !state.pots->empty() && state.pots->front().total != 0) return state.pots->front().total;
  return 3 * state.table_config.big_blind;
}

std::int64_t PresetAmount(int button, bool topBetMultiples, std::int64_t highestBet, std::int64_t potValue,
                          std::int64_t maximum) {
  switch (button) {
    // Multiplying before dividing keeps the fraction in whole numbers: a highest bet of 25 gives
    // 125 / 2 = 62.
    case 1: return topBetMultiples ? highestBet * 5 / 2 : potValue / 2;
    case 2: return topBetMultiples ? highestBet * 3 : potValue * 3 / 4;
    case 3: return topBetMultiples ? highestBet * 4 : potValue;
    default: return maximum;
  }
}

std::int64_t HighestBet(const GameStateDTO& state, bool liveOnly) {
  std::int64_t highest = 0;
  for (const PlayerDTO& player : state.players) {
    if (!liveOnly || player.playing) highest = std::max(highest, player.current_bet);
  }
  return highest;
}

double ElapsedShare(double total, double left) {
  // A total of zero would be a division by zero. The clamp covers a time left below zero or above
  // the total.
  if (total <= 0) return 0;
  return std::clamp((total - left) / total, 0.0, 1.0);
}

SoundSize SoundSizeOf(std::int64_t amount, std::int64_t bigBlind, int mediumBlinds, int bigBlinds) {
  // Thresholds are inclusive: with a big blind of 100 and bigBlinds at 20, 2000 is big and 1999 is
  // not.
  if (amount >= bigBlind * bigBlinds) return SoundSize::Big;
  return amount >= bigBlind * mediumBlinds ? SoundSize::Medium : SoundSize::Small;
}

ResultSound ResultSoundOf(const ResultMoment& moment, int bigWinBlinds) {
  if (moment.HandHasEnded) {
    if (moment.Pot < moment.BigBlind * bigWinBlinds) return ResultSound::SmallWin;
    return moment.VillainWinner.empty() ? ResultSound::None : ResultSound::RivalBigWin;
  }
  return moment.OwnStack == 0 ? ResultSound::AllIn : ResultSound::None;
}

}  // namespace vorlix::TableRules
