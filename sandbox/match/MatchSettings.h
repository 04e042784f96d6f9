// How the match server is set up.
#pragma once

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
};

}  // namespace vorlix::sandbox
