// The terms in which clients and the match server talk.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace vorlix::sandbox::match {

inline constexpr int MaxSeats = 9;

enum class Op : std::int64_t {
  MatchTerminated = 2,
  WaitingRoom = 3,
  MatchStarted = 4,
  MatchFinished = 5,
  GameState = 10,
  Fold = 20,
  Check = 30,
  Raise = 40,
  Call = 50,
  Chat = 60,
  Sit = 70,
  ExtraTime = 80,
  ShowCards = 90,
  AddChips = 200,
  KickedOut = 500,
  Leave = 600,
  SetStack = 900,
  HeartBeat = 1000,
  ActivateGodView = 2000,
  GodView = 2100,
};

/// Turns a request down; the client gets the message.
class Refusal : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorlix::sandbox::match
