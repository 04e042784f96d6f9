// What the poker debug popup shows of a scenario, and the debug record that its play button makes.
#pragma once

#include "modules/poker/MatchMessages.h"

namespace vorlix {

struct PokerDebugChoice {
  /// Each card's rank and suit, each followed by a comma: "AH,KH,".
  static std::string CardsText(const TestScenarioDTO& scenario);
  /// One line a player: "Player Seat:1 myself dealer".
  static std::string PlayersText(const TestScenarioDTO& scenario);

  /// A fresh record, so that whatever was set before is dropped. A time-out is kept only when the text is a whole
  /// number above 0; anything else leaves it unset.
  static PokerMatchDebugDTO MakeRecord(const TestScenarioDTO& scenario, bool controlBots,
                                       std::string_view playerTimeoutText);
};

}  // namespace vorlix
