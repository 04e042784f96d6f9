// A scripted poker client with a model, a service and a connection of its own.
#pragma once

#include "debug/test_players/TestPokerTools.h"
#include "modules/poker/PokerService.h"

namespace vorlix {

/// It plays on the server of the settings' section "matchServer", as the user "testPlayers.userId": by default one that
/// the backend does not know, whom only testers' privileges let in, and otherwise one whose live backend session is
/// "testPlayers.sessionToken". An action's routine ends when the intent has left, not when the table has changed; one
/// that fails throws a `TestPokerFailure`.
class TestPokerPlayer {
public:
  /// `platform` binds the platform's services. The device id only names the player in the log and in its chat lines.
  TestPokerPlayer(std::string userDeviceId, Container& platform);

  const std::string& UserDeviceId() const { return _userDeviceId; }
  PokerModel& Model() const { return _pokerModel; }
  const GameStatePtr& State() const { return _pokerModel.State(); }

  /// Ends once a table has been joined and a snapshot has come from it.
  Routine ConnectToMatch(int numberBots, std::string tableConfigId, std::string tableConfigMode);
  Routine SendCall();
  Routine SendCheck();
  Routine SendFold();
  Routine SendRaise(std::int64_t amount);
  Routine SendChangeStake(std::int64_t total);
  Routine SendSit(bool value);
  Routine SendChat(std::string message, int seat, std::string userId);
  Routine Disconnect();

private:
  using Request = Callback<Action, IPokerService::Failure>;

  Routine Act(std::string attempt, std::string operation, Request request);
  Routine Await(std::string operation, Request request, bool inRed = true);

  std::string _userDeviceId;
  Container _services;
  PokerModel& _pokerModel;
  PokerService& _pokerService;
  const IClock& _clock;
};

}  // namespace vorlix
