// The tables and tournaments that the lobbies offer, in the order in which they list them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace vorlix {

struct PokerTableOptionsVO {
  std::string Id;
  std::string PokerMode;
  double BuyInMin = 0;
  double BuyInMax = 0;
  int Players = 0;
  std::string SpeedMode;
  std::string BettingStructure;
  double BigBlind = 0;

  auto SortKey() const { return std::tie(BigBlind, BuyInMin, BuyInMax, Players, SpeedMode, Id); }
  bool operator<(const PokerTableOptionsVO& other) const { return SortKey() < other.SortKey(); }
};

struct PokerPrizeModelVO {
  int Position = 0;
  std::int64_t Value = 0;
};

struct PokerSitNGoOptionsVO {
  std::string Id;
  std::string PokerMode;
  std::int64_t BuyIn = 0;
  int Players = 0;
  std::string SpeedMode;
  std::string BettingStructure;
  std::vector<PokerPrizeModelVO> Prizes;

  auto SortKey() const { return std::tie(BuyIn, Players, SpeedMode, Id); }
  bool operator<(const PokerSitNGoOptionsVO& other) const { return SortKey() < other.SortKey(); }

  /// All that the places pay out together.
  std::int64_t PrizePool() const {
    std::int64_t pool = 0;
    for (const PokerPrizeModelVO& prize : Prizes) pool += prize.Value;
    return pool;
  }
  /// What the buy-ins of a full table bring in beyond the prizes: the house's part of the entry.
  std::int64_t Fee() const { return std::max<std::int64_t>(0, BuyIn * Players - PrizePool()); }
  int PlacesPaid() const {
    return static_cast<int>(
        std::ranges::count_if(Prizes, [](const PokerPrizeModelVO& prize) { return prize.Value > 0; }));
  }
};

}  // namespace vorlix
