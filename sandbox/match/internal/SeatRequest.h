// What a player asks for when looking for a seat.
#pragma once

#include <set>

#include "sandbox/holdem/Hand.h"
#include "sandbox/match/internal/Input.h"
#include "sandbox/match/internal/Protocol.h"

namespace vorlix::sandbox::match {

/// A table's first hand, fixed in advance.
struct Scenario {
  std::set<int> Seats;
  int TesterSeat = 0;
  int DealerSeat = 0;
  holdem::RiggedCards Cards;
};

/// All but the first shape a table that is opened for the request; one that is open already stays as it is.
struct SeatRequest {
  /// Empty leaves the choice to the server.
  std::string ConfigId;
  /// Without a number, bots take every free seat.
  std::optional<int> Bots;
  std::optional<int> TurnTimeout;
  std::optional<int> Seats;
  bool SteerBots = false;
  std::optional<Scenario> Rigged;

  /// Throws a `Refusal` for a scenario that cannot be dealt.
  static SeatRequest Read(const Input& request, bool debugAllowed);

  bool NeedsOwnTable() const { return SteerBots || Rigged; }
  /// Bots take the seats that people leave free.
  bool FillsWithBots() const { return Rigged || Bots.value_or(MaxSeats) > 0; }
};

}  // namespace vorlix::sandbox::match
