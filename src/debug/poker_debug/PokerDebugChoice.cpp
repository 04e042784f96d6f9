/*
 * Turns a scenario into the popup's texts and the tester's input into a debug record, without
 * keeping any state.
 */
#include "debug/poker_debug/PokerDebugChoice.h"

#include <charconv>

namespace vorlix {

std::string PokerDebugChoice::CardsText(const TestScenarioDTO& scenario) {
  std::string text;
  for (const CardDTO& card : scenario.cards) text += card.rank + card.suit + ",";
  return text;
}

std::string PokerDebugChoice::PlayersText(const TestScenarioDTO& scenario) {
  std::string text;
  for (const PlayerDTO& player : scenario.players) {
    text += "Player Seat:" + std::to_string(player.seat);
    // The two marks are independent, so one seat can carry both, always in this order.
    if (player.seat == scenario.my_seat) text += " myself";
    if (player.seat == scenario.dealer_seat) text += " dealer";
    text += "\n";
  }
  return text;
}

PokerMatchDebugDTO PokerDebugChoice::MakeRecord(const TestScenarioDTO& scenario, bool controlBots,
                                                std::string_view playerTimeoutText) {
  PokerMatchDebugDTO record{.control_bots = controlBots, .scenario = scenario};
  // std::from_chars does not skip leading spaces, so they are trimmed first. For " 45 " first is 1
  // and last is 2, which leaves "45".
  const auto first = playerTimeoutText.find_first_not_of(' ');
  const auto last = playerTimeoutText.find_last_not_of(' ');
  if (first == std::string_view::npos) return record;
  const std::string_view digits = playerTimeoutText.substr(first, last - first + 1);
  int timeout = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), timeout);
  // The end check rejects a number with a tail: "3.5" parses as 3 but stops at the point. A number
  // too large for int sets the error instead.
  if (error == std::errc() && end == digits.data() + digits.size() && timeout > 0) record.player_timeout = timeout;
  return record;
}

}  // namespace vorlix
