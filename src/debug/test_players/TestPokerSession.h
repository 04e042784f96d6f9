// The scripted players of one check: one of them acts, and the session waits until all have seen the outcome.
#pragma once

#include "debug/test_players/TestPokerPlayer.h"

namespace vorlix {

class TestPokerSession {
public:
  explicit TestPokerSession(Container& platform) : _platform(platform) {}

  /// The player lives as long as the session, also after it has been disconnected.
  TestPokerPlayer& CreatePlayer();
  /// One after another; no later wait counts them.
  Routine DisconnectPlayers();

  Routine CallAndWaitForStateChange(TestPokerPlayer& playerToCall);
  Routine CheckAndWaitForStateChange(TestPokerPlayer& playerToCheck);
  Routine FoldAndWaitForStateChange(TestPokerPlayer& playerToFold);
  /// These two fail, before anything is sent, unless it is the player's turn.
  Routine RaiseAndWaitForStateChange(std::int64_t amount, TestPokerPlayer& playerToRaise);
  Routine ChatAndWaitForMessage(std::string message, TestPokerPlayer& playerThatChats);
  Routine WaitForStateChange();

  /// These two are not answered, so they wait for nothing.
  static Routine ChangeStakes(std::int64_t total, TestPokerPlayer& player) { return player.SendChangeStake(total); }
  static Routine Sit(bool value, TestPokerPlayer& player) { return player.SendSit(value); }

private:
  /// Runs the action, if there is one, and waits until the models have raised the event once for each player.
  template <class... Args>
  Routine CountDown(Event<Args...> PokerModel::*event, std::optional<Routine> action);

  Container& _platform;
  std::deque<TestPokerPlayer> _created;
  std::deque<TestPokerPlayer*> _players;
};

}  // namespace vorlix
