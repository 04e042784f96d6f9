// The tables and tournaments that the lobbies offer, in the order in which they list them.
#pragma once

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
};

}  // namespace vorlix
