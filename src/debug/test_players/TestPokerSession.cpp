/*
 * Lets one scripted player act and holds the check until the players' models have reported the
 * outcome. The action methods announce the attempt, which already fails for a player without a
 * table, and leave sending and waiting to CountDown. `_created` owns the players, while `_players`
 * lists those still taking part and sets how many events a wait expects.
 */
#include "debug/test_players/TestPokerSession.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"

namespace vorlix {
namespace {

const GameStateDTO& StateOf(const TestPokerPlayer& player) {
  if (!player.State()) throw TestPokerFailure(fmt::format("User {} is at no table", player.UserDeviceId()));
  return *player.State();
}

void Announce(std::string_view attempt, const TestPokerPlayer& player) {
  Console::Log(fmt::format("<color=yellow>Trying to {} with player on seat {}</color>", attempt, StateOf(player).seat));
}

void RequireTurn(const GameStateDTO& state) {
  if (state.seat == state.active_seat) return;
  throw TestPokerFailure(fmt::format("It is the turn of seat {}, not of seat {}", state.active_seat, state.seat));
}

}  // namespace

template <class... Args>
Routine TestPokerSession::CountDown(Event<Args...> PokerModel::*event, std::optional<Routine> action) {
  // With three players the count starts at 3 and each event takes one off. With no players it
  // starts at 0, and the wait ends at once.
  auto outstanding = std::ssize(_players);
  // The handlers change a local of this routine, and this object drops them when the routine ends,
  // also by an exception.
  Subscriptions counting;
  for (TestPokerPlayer* const player : _players) {
    counting += (player->Model().*event).Subscribe([&](Args...) { --outstanding; });
  }
  // The handlers are in place by now, so events that arrive while the action is still being
  // awaited count too.
  if (action) co_await *action;
  // More events may arrive between two checks and push the count below zero, hence `<=` and not
  // `==`.
  co_await TestPokerTools::WaitFor(
      "a message to every player", [&] { return outstanding <= 0; }, _platform.Get<IClock>());
}

TestPokerPlayer& TestPokerSession::CreatePlayer() {
  // A deque does not move its elements when it grows at the end, so the pointers in `_players` and
  // the references given out earlier stay valid.
  TestPokerPlayer& player = _created.emplace_back(_platform.Get<IRandom>().Uuid(), _platform);
  _players.push_back(&player);
  Console::Log(fmt::format("<color=green>Created player {}.</color>", player.UserDeviceId()));
  return player;
}

Routine TestPokerSession::DisconnectPlayers() {
  // A player leaves the list only after its disconnect has succeeded. If one fails, it and those
  // behind it are still listed.
  for (; !_players.empty(); _players.pop_front()) co_await _players.front()->Disconnect();
}

Routine TestPokerSession::CallAndWaitForStateChange(TestPokerPlayer& playerToCall) {
  Announce("call", playerToCall);
  co_await CountDown(&PokerModel::StateChanged, playerToCall.SendCall());
}

Routine TestPokerSession::CheckAndWaitForStateChange(TestPokerPlayer& playerToCheck) {
  Announce("check", playerToCheck);
  co_await CountDown(&PokerModel::StateChanged, playerToCheck.SendCheck());
}

Routine TestPokerSession::FoldAndWaitForStateChange(TestPokerPlayer& playerToFold) {
  Announce("fold", playerToFold);
  co_await CountDown(&PokerModel::StateChanged, playerToFold.SendFold());
}

Routine TestPokerSession::RaiseAndWaitForStateChange(std::int64_t amount, TestPokerPlayer& playerToRaise) {
  Announce("raise", playerToRaise);
  // The state is certain to exist here, since Announce has just read it.
  RequireTurn(StateOf(playerToRaise));
  co_await CountDown(&PokerModel::StateChanged, playerToRaise.SendRaise(amount));
}

Routine TestPokerSession::ChatAndWaitForMessage(std::string message, TestPokerPlayer& playerThatChats) {
  Announce("send chat message", playerThatChats);
  const GameStateDTO& state = StateOf(playerThatChats);
  RequireTurn(state);
  co_await CountDown(&PokerModel::ChatMessageReceived,
                     playerThatChats.SendChat(std::move(message), state.seat, playerThatChats.UserDeviceId()));
}

Routine TestPokerSession::WaitForStateChange() {
  Console::Log("<color=yellow>Trying to wait for next state</color>");
  // There is no action to send, so only changes raised from now on count, not one that came before
  // the call.
  co_await CountDown(&PokerModel::StateChanged, std::nullopt);
}

}  // namespace vorlix
