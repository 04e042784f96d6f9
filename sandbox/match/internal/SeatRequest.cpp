/*
 * Reads what a client sends into a `SeatRequest`, in two manners. Plain numbers are lenient: one
 * that is missing or too small counts as unset, and one that is too large is capped. A scenario is
 * strict: it is checked as a whole, and the first thing wrong in it throws a `Refusal` out of
 * `Read`, so no half-read hand comes back.
 */
#include "sandbox/match/internal/SeatRequest.h"

#include <algorithm>

#include "sandbox/match/internal/Protocol.h"

namespace vorlix::sandbox::match {
namespace {

using holdem::Hand;

constexpr int LongestTurn = 24 * 60 * 60;

/// Below the least it counts as unset, which the debug panel spells -1.
std::optional<int> Setting(const Input& input, int least, int most) {
  // Capped before it is narrowed to int, so a huge number cannot wrap. For seats, with 2 to 9
  // allowed, 1 is unset and 12 becomes 9.
  const auto number = input.Integer();
  if (!number || *number < least) return std::nullopt;
  return static_cast<int>(std::min<std::int64_t>(*number, most));
}

void Require(bool condition, const char* complaint) {
  if (!condition) throw Refusal(std::string("The scenario ") + complaint);
}

int ReadSeat(const Input& input) {
  // A missing seat reads as 0, which the range check then refuses.
  const auto seat = input.Integer().value_or(0);
  Require(seat >= 1 && seat <= MaxSeats, "names a seat that no table has");
  return static_cast<int>(seat);
}

holdem::Cards ReadCards(const Input& list) {
  holdem::Cards cards;
  for (const Input& item : list.Items()) {
    const auto card = holdem::Card::Named(item["rank"].Text() + item["suit"].Text());
    Require(card && std::ranges::count(cards, *card) == 0, "has a card that is not in the deck");
    cards.push_back(*card);
  }
  return cards;
}

Scenario ReadScenario(const Input& input) {
  const std::vector<Input> players = input["players"].Items();
  const holdem::Cards cards = ReadCards(input["cards"]);
  Require(players.size() >= 2, "needs two players");
  // Three players take 3 * 2 + 5 = 11 cards. The dealing below relies on this exact count to stay
  // within the list.
  Require(cards.size() == players.size() * Hand::HoleSize + Hand::BoardSize,
          "needs two cards for each player and five for the board");

  Scenario scenario{.TesterSeat = ReadSeat(input["my_seat"]), .DealerSeat = ReadSeat(input["dealer_seat"])};
  auto next = cards.begin();
  // Cards go out in the order in which the players are listed, not by seat number. With seats 4
  // and 2 listed, seat 4 gets the first two cards, seat 2 the next two and the board the last
  // five.
  for (const Input& player : players) {
    const int seat = ReadSeat(player["seat"]);
    Require(scenario.Seats.insert(seat).second, "has two players on one seat");
    scenario.Cards.Holes[seat].assign(next, next + Hand::HoleSize);
    next += Hand::HoleSize;
  }
  scenario.Cards.Board.assign(next, cards.end());
  Require(scenario.Seats.contains(scenario.TesterSeat) && scenario.Seats.contains(scenario.DealerSeat),
          "must list the tester and the dealer among its players");
  return scenario;
}

}  // namespace

SeatRequest SeatRequest::Read(const Input& request, bool debugAllowed) {
  SeatRequest read{.ConfigId = request["table_config_id"].Text()};
  // The game sends its debug block on every request, so without testers' privileges it is ignored, not refused.
  if (!debugAllowed) return read;
  const Input debug = request["debug"];
  // Zero is a real choice here, a table without bots, whereas unset lets them fill it.
  read.Bots = Setting(debug["number_fill_bots"], 0, MaxSeats);
  read.TurnTimeout = Setting(debug["player_timeout"], 1, LongestTurn);
  read.Seats = Setting(debug["number_of_seats"], 2, MaxSeats);
  read.SteerBots = debug["control_bots"].IsTrue();
  if (debug["scenario"]) read.Rigged = ReadScenario(debug["scenario"]);
  return read;
}

}  // namespace vorlix::sandbox::match
