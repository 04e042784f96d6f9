// Finds and joins matches, turns their messages into the model's state, and keeps the seat through lost connections.
#pragma once

#include "modules/poker/IMatchRecorder.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/NakamaService.h"
#include "modules/poker/PokerModel.h"

namespace vorlix {

class IBalanceService;
class IFeatureConfigModel;
class SignalBus;

enum class PokerServiceConnectionStatus { Disconnected, SearchingMatchId, JoiningMatch, MatchJoined };

class PokerService final : public IPokerService, public IDisposable {
public:
  static constexpr int FindMatchAttempts = 3;
  static constexpr std::array<Seconds, FindMatchAttempts> TimeBetweenRejoinAttempts{2s, 4s, 6s};
  static constexpr Seconds HeartbeatTimeout = 3s;

  /// What the service touches in the rest of the app. A scripted player has none of it.
  struct AppServices {
    IBalanceService* Balances = nullptr;
    SignalBus* Signals = nullptr;
    IFeatureConfigModel* FeatureConfig = nullptr;
    std::string HeartbeatFeatureKey;
  };

  PokerService(AppServices app, PokerModel& model, IMatchRecorder& timeMachine, NakamaService& nakama, IRandom& random,
               FrameLoop& loop);

  PokerServiceConnectionStatus Status() const { return _status; }

  void FindMatchById(const std::string& matchId, Action complete, Failure failed) override;
  void JoinMatch(const std::string& matchId, Action complete, Failure failed) override;
  void FindMatch(const std::optional<PokerMatchOptionDTO>& options, Action complete, Failure failed) override;
  void FindTournament(const std::optional<PokerMatchOptionDTO>& options, Action complete, Failure failed) override;

  void SendCall(Action complete, Failure failed) override;
  void SendFold(Action complete, Failure failed) override;
  void SendCheck(Action complete, Failure failed) override;
  void SendRaise(std::int64_t amount, Action complete, Failure failed) override;
  void SendSit(bool value, Action complete, Failure failed) override;
  void SendAddChips(std::int64_t amount, Action complete, Failure failed) override;
  void SendExtraTime(Action complete, Failure failed) override;
  void SendShowCards(const PlayerShownCardsDTO& playerHand, Action complete, Failure failed) override;
  void SendChatMessage(const std::string& message, int seat, const std::string& userId, Action complete,
                       Failure failed) override;
  /// For testers: sets the stack, not counting chips that have been bet.
  void SendChangeStake(std::int64_t total, Action complete, Failure failed);

  void Disconnect(Action complete, Failure failed) override;
  void Dispose() override { Disconnect({}, {}); }

private:
  /// One run of finding a match.
  struct Search {
    std::string Procedure;
    std::string Request;
    Action Complete;
    int Failures = 0;
    Seconds NextWait{};
  };

  void Find(std::string procedure, const std::optional<PokerMatchOptionDTO>& options, Action complete, Failure failed);
  void ContinueSearch(Search search);
  void JoinOffered(const Search& search, const AsyncResult<std::string>& answer);
  void RetrySearch(Search search);
  void Join(const std::string& matchId, MatchSocket::Metadata metadata, Callback<bool> done);
  void FinishJoining(const Action& complete);
  void CancelJoining();
  void Send(std::int64_t opCode, std::string state, Action complete, Failure failed);

  void Receive(const MatchState& message);
  void OnGameState(GameStateDTO state);
  void OnKickedOut();
  void OnMatchTerminated();
  void OnTournamentStarted();
  void OnTournamentEnded(const TournamentResultsDTO& results);

  void SetStatus(PokerServiceConnectionStatus status);
  void FollowConnection();
  void GuardSeat();
  void StopGuardingSeat();
  void OnConnecting();
  void AwaitHeartbeat();

  Failure Expect(Failure failed);
  void ReportError(const std::exception& error);
  void ReportRefusal(const std::exception& error);
  void ReportRejection(const std::exception& error);

  AppServices _app;
  PokerModel& _model;
  IMatchRecorder& _timeMachine;
  NakamaService& _nakama;
  IRandom& _random;
  FrameLoop& _loop;

  PokerServiceConnectionStatus _status = PokerServiceConnectionStatus::Disconnected;
  /// That of the operation that was started last.
  Failure _pendingFailure;
  bool _tournamentBeingPlayed = false;
  /// The match in which the server has, or is about to have, a seat for the player.
  std::string _seatedIn;
  /// Whether the player has sent a move or a sit since the last step of the hand.
  bool _actedSinceStep = false;

  Subscriptions _whileBusy;
  Subscriptions _whileJoined;
  Subscription _firstMessage;
  /// Set for as long as the watchdog is on, also after it has fired.
  Subscription _heartbeatTimer;
  Subscription _retryTimer;
  Lifetime _joining;
  Lifetime _lifetime;
};

}  // namespace vorlix
