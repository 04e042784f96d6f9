// How the match server is set up.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/runtime/Time.h"

namespace vorlix::sandbox {

/// A snapshot cuts the client's running animation short, so the table pauses to let each play out.
struct Pace {
  Seconds BotMove = 1s;
  /// After the deal, and after each street.
  Seconds NewCards = 2.5s;
  Seconds HandEnd = 3s;
  /// Added to `HandEnd` for each pot.
  Seconds PotPayout = 2.5s;
  /// Between the arrivals in a Sit-n-Go's waiting room.
  Seconds WaitingRoom = 0.8s;

  /// For those who do not watch.
  static constexpr Pace Fast() { return {0.05s, 0.1s, 0.2s, 0.1s, 0.1s}; }
};

/// A table that bots fill plays on by itself, a bot's move a second, whether anybody plays there or not: each one costs
/// the one thread its bots' reckoning and a snapshot for each person there at every move (about 0.3 ms a second, a
/// core for 4,000). So only so many play at once, each machine holds its part of them, and the one that has seen no
/// player longest gives way to a newcomer.
struct BotTableLimits {
  /// All at once: at their cost, a tenth of the thread.
  int Budget = 256;
  /// As the host shares its budgets: a machine holds at most this part of them, so that sixteen machines at their
  /// shares hold half, and the rest stays free for newcomers.
  int Machines = 32;
  /// A table is in play while somebody sits in there whose latest turn was their own, and for so long after a person
  /// last sat down or played there, which covers a newcomer's wait for a first turn and a hand that they sit out.
  Seconds Grace = 1min;

  int Share() const { return std::max(Budget / std::max(Machines, 1), 1); }
};

struct MatchSettings {
  /// What a client must know to log in.
  std::string ServerKey;
  /// Signs the session tokens.
  std::string TokenSecret;
  /// For repeatable decks and bots in tests; without it, they draw from the operating system's secure source.
  std::optional<std::uint64_t> Seed;
  /// Allows what only testers should have: setting a stack, the god view, rigged decks, steering the bots, and playing
  /// with house chips under an id that the backend does not know.
  bool Debug = true;
  Pace Pauses;

  Seconds SessionLength = 1h;
  /// How long a seat waits for a player whose connection has dropped.
  Seconds SeatHold = 140s;
  /// How long a player may sit out at a ring table, by choice or from the deal after a turn of theirs ran out; then the
  /// seat is given up and its chips go back.
  Seconds SitOutLimit = 5min;
  BotTableLimits BotTables;
};

}  // namespace vorlix::sandbox
