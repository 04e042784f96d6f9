// The signals of the poker lobbies, the table and a hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ostrel/utils/Payload.h"

namespace vorlix {

struct PokerLobbyTileClickedSignal {};
struct PokerLobbyEnterSignal {};

struct PokerTableConfigTriggerSignal {
  std::string FromWhere;
  std::string Trigger;
};

// The Sit-n-Go lobby fires it once its fetch has succeeded and the screen is filled in, even if
// the offer is empty. A failed fetch fires none.
struct PokerTableConfigEnterSignal {};

struct PokerTableConfigSuccessSignal {
  std::optional<double> FirstPrize;
  std::optional<double> SecondPrize;
  std::string Id;
  std::string Speed;
  double BigBlind = 0;
  /// For a Sit-n-Go, its buy-in.
  double MinBuyIn = 0;
  // Left empty by the Sit-n-Go lobby, whose tournaments have the one buy-in above. BigBlind
  // likewise keeps its 0 there, so a 0 need not be a real blind.
  std::optional<double> MaxBuyIn;
  int TotalSeats = 0;
};

// The Sit-n-Go lobby fires it at each press of play, before it knows whether a tournament matches,
// so a PokerTableConfigSuccessSignal need not follow.
struct PokerTableTriggerSignal {
  std::string FromWhere;
  std::string Trigger;
};

struct PokerTableEnterSignal {
  double ChipsUsed = 0;
};

struct PokerHandBeginSignal {};

struct PokerHandActionSignal {
  std::string Action;
  float TimerTotal = 0;
  float TimerLeft = 0;
  // Being optional, an action without chips stays distinct from one that used 0.
  std::optional<double> ChipsUsed;
  std::optional<double> PotContribution;
};

struct PokerHandPreActionSignal {
  std::string ActionPreselected;
  float TimerTotal = 0;
  float TimerLeft = 0;
  std::optional<double> ChipsUsed;
  std::optional<double> PotContribution;
};

struct PokerHandCompleteSignal {
  float LevelXPGained = 0;
  double ChipsGained = 0;
  double Rake = 0;
  std::optional<std::string> HandShown;
  double PotContribution = 0;
};

struct PokerHandSitOutSignal {
  std::string Trigger;
};

struct PokerHandSitInSignal {
  std::string Trigger;
};

struct PokerTableExitSignal {};

struct PokerTablePopupSignal {
  std::string Action;
  bool AddPokerData = true;
  Payload Data;
  // Stands unless the sender sets another code.
  std::string EventCode = "SHOW";
};

struct PokerHandAddChipsSignal {
  double ChipsUsed = 0;
};

struct PokerTournamentCompleteSignal {};

struct LevelUpSignal {
  std::int64_t ChipsGained = 0;
  std::int64_t GoldGained = 0;
};

}  // namespace vorlix
