/*
 * Runs scripted poker players against a sandbox server inside the test's own frame loop. SetUp
 * starts the server and makes it reachable on the test network, and Seat then creates players and
 * connects them. Each step is a coroutine that Do starts and drives through RunTill until it has
 * finished, so a scenario reads as plain sequential calls. The checks compare what a given player
 * sees in its own state, not the server's data.
 */
#include "tests/scenarios/match/MatchScenario.h"

#include <fmt/format.h>

namespace vorlix {
namespace {

// Carries an exception out of the coroutine instead of letting it end in the frame loop. `failure`
// is held by reference and must outlive the routine.
Routine Attempt(Routine step, std::exception_ptr& failure) {
  try {
    co_await step;
  } catch (...) {
    failure = std::current_exception();
  }
}

int SeatOf(const TestPokerPlayer* player) {
  return player->State()->seat;
}

}  // namespace

void MatchScenario::SetUp() {
  Console::Log("Setting up test");
  // The scripted players are strangers to the backend, whom only testers' privileges let in.
  server.emplace(
      sandbox::SandboxOptions{
          .DataFolder = folder.Path() / "sandbox", .Seed = random.NextBits(), .TestersPrivileges = true},
      loop);
  // The server must exist before it can listen, and players can connect only after this line.
  listening = network.Listen(server->Authority(), *server);
  settings = server->ClientSettings();
}

// The condition is tested before the first step, so one that already holds costs no frame.
void MatchScenario::RunTill(const std::function<bool()>& condition) {
  while (!condition()) Step();
}

void MatchScenario::Do(Routine step) {
  // Declared before the host and the handle, so it is still alive when they are destroyed.
  std::exception_ptr failure;
  RoutineHost host(platform.Get<FrameLoop>());
  const RoutineHandle running = host.Start(Attempt(std::move(step), failure));
  RunTill([&] { return !running.IsRunning(); });
  // Thrown here, on the test's own stack, so that the scenario stops at the step that failed.
  if (failure) std::rethrow_exception(failure);
}

std::vector<TestPokerPlayer*> MatchScenario::Seat(int players, int bots, const std::string& tableConfigId) {
  std::vector<Player*> seated(players);
  for (Player*& player : seated) player = &session.CreatePlayer();
  // Connecting is awaited player by player, so the result is in order of arrival, which need not
  // be the order of the seats.
  for (Player* const player : seated) Do(player->ConnectToMatch(bots, tableConfigId, ""));
  return seated;
}

std::vector<TestPokerPlayer*> MatchScenario::GetPlayersInOrderFromDealer(std::vector<Player*> players) {
  const int dealerSeat = players.front()->State()->dealer_seat;
  // Sorting by seat and rotating gives the order round the table: with seats 0, 1, 2 and the
  // dealer on 1 it is 1, 2, 0. The list is a copy, so the caller's order stays. It must not be
  // empty, as the first player's view supplies the dealer's seat.
  std::ranges::sort(players, {}, SeatOf);
  const auto dealer = std::ranges::find(players, dealerSeat, SeatOf);
  if (dealer == players.end()) throw TestPokerFailure("None of the players is the dealer");
  std::ranges::rotate(players, dealer);
  return players;
}

void MatchScenario::Check(std::initializer_list<Player*> players) {
  for (Player* const player : players) Do(session.CheckAndWaitForStateChange(*player));
}

void MatchScenario::Play2PlayerFullGame(Player* dealerSeat, Player* otherSeat) {
  // Heads-up the dealer holds the small blind and acts first before the flop; from the flop on the
  // other player does.
  Call(dealerSeat);
  Check({otherSeat});
  for (const char* const street : {"FLOP STARTS", "TURN STARTS", "RIVER STARTS"}) {
    Banner(street);
    Check({otherSeat, dealerSeat});
  }
  Banner("SHOWING RESULTS");
  Do(session.WaitForStateChange());
}

void MatchScenario::ExpectPot(const Player* viewer, std::int64_t total, const std::vector<Player*>& sharers) {
  PotDTO expected{.total = total};
  // Pots name their players by seat number written as text, so the seats are converted to match.
  for (const Player* const sharer : sharers) expected.players.push_back(std::to_string(SeatOf(sharer)));
  TestPokerTools::ComparePots({expected}, viewer->State()->pots.value());
}

void MatchScenario::ExpectTurn(const Player* viewer, const Player* active) {
  EXPECT_EQ(viewer->State()->active_seat, SeatOf(active));
}

void MatchScenario::Banner(std::string_view text) {
  Console::Log(fmt::format("<color=cyan>{}!!!!!!!!!!!!!!!!!!!!!!!</color>", text));
}

}  // namespace vorlix
