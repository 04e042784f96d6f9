// The game's client of the poker match: finds a table, joins it, and sends the player's intents.
#pragma once

#include <exception>

#include "modules/poker/ConnectionProgress.h"
#include "modules/poker/MatchMessages.h"
#include "platform/runtime/Event.h"

namespace vorlix {

/// An intent completes as soon as it has left, which may be within the call; the table changes only with the next
/// snapshot in `PokerModel`. An intent that could not leave is reported through `failed`.
class IPokerService {
public:
  using Failure = Callback<const std::string&>;

  /// The preference that holds the id of the Sit-n-Go in play.
  static constexpr const char* LastPlayerTournamentPrefKey = "last_played_tournament";

  virtual ~IPokerService() = default;

  Event<> MatchTerminated;
  Event<const std::exception&> ConnectionFailed;
  /// The player still has a hand in play, in the match that `PokerModel::TargetMatchId` now names.
  Event<const std::exception&> JoinRejected;
  /// The server has answered a request for a seat with a refusal, in words meant for the player; the connection holds.
  Event<const std::string&> SeatRefused;
  Event<> TournamentStarted;
  Event<const std::vector<PlayerDTO>&> TournamentPlayersUpdated;
  Event<const TournamentResultsDTO&> TournamentEnded;
  Event<> ReconnectionStarted;
  Event<> ReconnectionSucceed;
  Event<ConnectionProgress> ConnectionProgressChanged;

  /// Asks whether the match still exists, without joining it.
  virtual void FindMatchById(const std::string& matchId, Action complete = {}, Failure failed = {}) = 0;
  /// These three complete before the match's first message is handled.
  virtual void JoinMatch(const std::string& matchId, Action complete = {}, Failure failed = {}) = 0;
  virtual void FindMatch(const std::optional<PokerMatchOptionDTO>& options, Action complete = {},
                         Failure failed = {}) = 0;
  virtual void FindTournament(const std::optional<PokerMatchOptionDTO>& options, Action complete = {},
                              Failure failed = {}) = 0;

  virtual void SendCall(Action complete = {}, Failure failed = {}) = 0;
  virtual void SendFold(Action complete = {}, Failure failed = {}) = 0;
  virtual void SendCheck(Action complete = {}, Failure failed = {}) = 0;
  /// The amount comes on top of the highest bet.
  virtual void SendRaise(std::int64_t amount, Action complete = {}, Failure failed = {}) = 0;
  virtual void SendSit(bool value, Action complete = {}, Failure failed = {}) = 0;
  virtual void SendAddChips(std::int64_t amount, Action complete = {}, Failure failed = {}) = 0;
  virtual void SendExtraTime(Action complete = {}, Failure failed = {}) = 0;
  virtual void SendShowCards(const PlayerShownCardsDTO& playerHand, Action complete = {}, Failure failed = {}) = 0;
  virtual void SendChatMessage(const std::string& message, int seat, const std::string& userId, Action complete = {},
                               Failure failed = {}) = 0;

  /// Leaves the match and closes the connection. A find or join that is under way ends without calling back.
  virtual void Disconnect(Action complete = {}, Failure failed = {}) = 0;
};

}  // namespace vorlix
