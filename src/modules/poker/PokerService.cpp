/*
 * Finds a poker match by RPC, joins it over the socket, sends the player's moves and turns the
 * server's messages into model updates and events. A search runs through ContinueSearch,
 * JoinOffered and Join, and on a failed join through RetrySearch back to the start, until the
 * status is MatchJoined. SetStatus attaches and drops the socket's listeners, so the status must
 * be changed through it. `_seatedIn` names the match that outgoing messages go to, and
 * `_pendingFailure` holds the callback to run if the current operation fails.
 */
#include "modules/poker/PokerService.h"

#include <nlohmann/json.hpp>

#include "modules/poker/MatchJson.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SignalBus.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {
namespace {

using enum PokerServiceConnectionStatus;

void LogProgress(std::string_view line) {
  Console::Log(fmt::format("<color=orange>Nakama:</color> {}", line));
}

void LogServerError(const std::exception& error) {
  OrlundLog::LogError("Poker server error. Exception: {0} message: {1}", TypeName(typeid(error)), error.what());
}

std::string TextOf(const Json& body) {
  // Invalid UTF-8, which a chat line may hold, is replaced; the library's default would throw.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string AmountBody(std::int64_t amount) {
  // The amount travels as text: 250 becomes {"amount":"250"}.
  return TextOf({{"amount", std::to_string(amount)}});
}

std::string ListingQuery(std::string_view matchId) {
  constexpr std::string_view Reserved = R"( +-=&|><!(){}[]^"~*?:\/)";
  std::string query = "+label.match_id:";
  for (const char character : matchId) {
    // The backslash makes the query read a reserved character as part of the id: ab-1 is searched
    // as ab\-1. `TextOf` then escapes the backslash once more for JSON.
    if (Reserved.find(character) != Reserved.npos) query += '\\';
    query += character;
  }
  return TextOf({{"query", query}});
}

/// Nothing for a message that is empty, or that cannot be read.
template <class Record>
std::optional<Record> Read(const MatchState& message) {
  if (message.State.empty()) return std::nullopt;
  try {
    // A message that cannot be read is logged and dropped, so the match goes on with the next one.
    return ReadMatchJson<Record>(message.State);
  } catch (const MatchJsonError& error) {
    OrlundLog::LogError("OpCodeParsingError. OpCode:{0} json:{1} exception:{2} Message:{3}", message.OpCode,
                        message.State, TypeName<MatchJsonError>(), error.what());
    return std::nullopt;
  }
}

// An empty name means that the op code is no move at the table; `Send` relies on this to tell
// moves from other messages.
std::string_view MoveName(std::int64_t opCode) {
  switch (opCode) {
    case OpCodes::Fold: return "fold";
    case OpCodes::Check: return "check";
    case OpCodes::Call: return "call";
    case OpCodes::Raise: return "raise";
    default: return {};
  }
}

bool IsOwnTurn(const GameStateDTO& state) {
  // Seat 0 stands for no seat. Without the first test, a spectator would seem to be on turn
  // whenever nobody is.
  return state.seat != 0 && state.active_seat == state.seat && !state.available_actions.empty() &&
         !state.hand_has_ended;
}

/// The check or fold that the server made for a player whose time ran out: a step that came on the own turn, with a
/// move in it, although the player sent nothing. A rival's leaving can end the hand on the own turn too, but with no
/// move.
std::optional<std::int64_t> MoveOnTimeOut(const GameStateDTO* previous, const GameStateDTO& state, bool acted) {
  // With no earlier snapshot, a players-only update or a repeated id there is no new step to
  // judge.
  if (acted || !previous || state.update_only_players || previous->id == state.id) return {};
  if (previous->hand_id != state.hand_id || !IsOwnTurn(*previous)) return {};
  if (!state.last_game_action || !state.last_player_action) return {};
  const std::int64_t done = state.last_player_action->op_code;
  // For instance, a fold that follows the own turn with nothing sent yields Fold, while a call or
  // raise yields nothing.
  return done == OpCodes::Check || done == OpCodes::Fold ? std::optional(done) : std::nullopt;
}

/// A line when the player is dealt in, is to act and sees the hand end, so that a log tells a hand without the debug
/// panel. A full snapshot shows a step once, unless a re-join repeats it.
void LogHandProgress(const GameStateDTO* previous, const GameStateDTO& state) {
  if (state.update_only_players || (previous && previous->id == state.id)) return;
  // False also when there is no previous snapshot, which is what keeps the conditions below from
  // reading through a null pointer.
  const bool sameHand = previous && previous->hand_id == state.hand_id;
  if (state.dealt_into_round && !(sameHand && previous->dealt_into_round)) {
    Console::Log(fmt::format("Hand {} dealt to seat {}", state.hand_id, state.seat));
  }
  if (state.active_seat != 0 && state.active_seat == state.seat && !state.hand_has_ended) {
    Console::Log(fmt::format("Your turn in hand {} on the {}", state.hand_id, state.table_street));
  }
  if (state.hand_has_ended && !(sameHand && previous->hand_has_ended)) {
    Console::Log(fmt::format("Hand {} ended, your stack is {}", state.hand_id, state.stack));
  }
}

}  // namespace

PokerService::PokerService(AppServices app, PokerModel& model, IMatchRecorder& timeMachine, NakamaService& nakama,
                           IRandom& random, FrameLoop& loop)
    : _app(std::move(app)), _model(model), _timeMachine(timeMachine), _nakama(nakama), _random(random), _loop(loop) {}

// Finding and joining

void PokerService::FindMatchById(const std::string& matchId, Action complete, Failure failed) {
  // From here on `failed` and the pending callback share one call, so the answer below and a
  // connection error cannot both report.
  failed = Expect(std::move(failed));
  const auto judge = [this, matchId, complete, failed](const AsyncResult<std::string>& answer) {
    // The answer is not parsed: exactly "{}" counts as an empty listing, and any other text as a
    // match that was found.
    if (answer.Error) {
      OrlundLog::LogWarning("Get match status {0} rejected by server", matchId);
      failed(answer.Error->what());
    } else if (answer.Result == "{}") {
      OrlundLog::LogWarning("Find match by id {0} not found", matchId);
      failed("Match not found");
    } else {
      LogProgress(fmt::format("Match id: {} found!", matchId));
      // Cleared before the call, because `complete` may start a join that sets a pending failure
      // of its own.
      _pendingFailure = {};
      Call(complete);
    }
  };
  _nakama.RpcAsync("get_match_list", ListingQuery(matchId), _lifetime.Guard(judge));
}

void PokerService::JoinMatch(const std::string& matchId, Action complete, Failure failed) {
  CancelJoining();
  Expect(std::move(failed));
  // A re-join needs this step away from MatchJoined. Otherwise `SetStatus` would see no change
  // once the join succeeds, and the heartbeat timer that `OnConnecting` cancelled would not start
  // again.
  SetStatus(JoiningMatch);
  MatchSocket::Metadata metadata;
  // Tells the server which snapshot the model saw last; it is left out before the first one.
  if (_model.State()) metadata["last_broadcast_id"] = _model.State()->id;
  Join(matchId, std::move(metadata), [this, complete = std::move(complete)](bool joined) {
    if (!joined) return ReportError(MatchError("The room you're trying to connect is not available anymore."));
    FinishJoining(complete);
  });
}

void PokerService::FindMatch(const std::optional<PokerMatchOptionDTO>& options, Action complete, Failure failed) {
  Find("play_poker", options, std::move(complete), std::move(failed));
}

void PokerService::FindTournament(const std::optional<PokerMatchOptionDTO>& options, Action complete, Failure failed) {
  Find("play_tournament", options, std::move(complete), std::move(failed));
}

void PokerService::Find(std::string procedure, const std::optional<PokerMatchOptionDTO>& options, Action complete,
                        Failure failed) {
  LogProgress("Trying to find a match ");
  CancelJoining();
  Expect(std::move(failed));
  // The random wait does not delay the first attempt. It is added to the retries, so clients that
  // fail together do not come back in step.
  ContinueSearch({.Procedure = std::move(procedure),
                  .Request = WriteMatchJson(options.value_or(PokerMatchOptionDTO{.debug = _model.MatchDebug})),
                  .Complete = std::move(complete),
                  .NextWait = 1ms * _random.Range(0, 1000)});
}

void PokerService::ContinueSearch(Search search) {
  // This is the way out of the loop after a successful join. A search begun while a match is
  // joined also ends here, without asking the server for another.
  if (_status == MatchJoined) {
    if (_timeMachine.Enabled()) _nakama.SendMatchStateAsync({_model.Match()->Id, OpCodes::ActivateGodView});
    return FinishJoining(search.Complete);
  }
  // Counts failed joins only; an error of the RPC itself ends the search at once in `JoinOffered`.
  if (search.Failures == FindMatchAttempts) {
    return ReportError(MatchError(fmt::format("Cant join a match after {0} attemps", FindMatchAttempts)));
  }
  SetStatus(SearchingMatchId);
  _nakama.RpcAsync(search.Procedure, search.Request,
                   _joining.Guard([this, search](const auto& answer) { JoinOffered(search, answer); }));
}

void PokerService::JoinOffered(const Search& search, const AsyncResult<std::string>& answer) {
  // An error that is the server's own answer is a refusal and raises `SeatRefused`; the others
  // count as a lost connection and raise `ConnectionFailed`.
  if (answer.Error && answer.Error->IsAnswer()) return ReportRefusal(*answer.Error);
  if (answer.Error) return ReportError(*answer.Error);
  PlayResponseDTO offer;
  try {
    offer = ReadMatchJson<PlayResponseDTO>(answer.Result);
  } catch (const MatchJsonError& error) {
    return ReportError(error);
  }
  // Stored before the offer is judged, so that a listener to `JoinRejected` can read which match
  // it was.
  _model.TargetMatchId = offer.match_id;
  SetStatus(JoiningMatch);
  if (!offer.valid) return ReportRejection(MatchError("Cant join a match if you have hands playing in another match"));
  Join(offer.match_id, {}, [this, search](bool joined) { joined ? ContinueSearch(search) : RetrySearch(search); });
}

void PokerService::RetrySearch(Search search) {
  SetStatus(SearchingMatchId);
  // The waits add up: from a random 300 ms and steps a and b, the first retry comes after 300 + a,
  // the second after 300 + a + b. The table needs an entry for each of the `FindMatchAttempts`
  // failures, since `at` throws beyond its end. The last failure waits as well before it is
  // reported.
  search.NextWait += TimeBetweenRejoinAttempts.at(search.Failures++);
  _retryTimer = _loop.After(search.NextWait, [this, search] { ContinueSearch(search); });
}

void PokerService::Join(const std::string& matchId, MatchSocket::Metadata metadata, Callback<bool> done) {
  // Set before the answer arrives, so that a `Disconnect` in the middle of a join still tells the
  // server to free the seat.
  _seatedIn = matchId;
  const auto judge = [this, matchId, done = std::move(done)](const AsyncResult<JoinedMatchInfo>& answer) {
    // The match id decides, not the absence of an error.
    const bool joined = !answer.Result.Id.empty();
    if (answer.Error) OrlundLog::LogWarning("Join match {0} rejected by server", matchId);
    if (joined) {
      // The model must hold the match before the status changes, as the re-join listener that
      // `GuardSeat` attaches takes its id from there.
      _model.SetMatch(answer.Result);
      SetStatus(MatchJoined);
    } else {
      _seatedIn.clear();
    }
    done(joined);
  };
  _nakama.JoinMatchAsync(matchId, std::move(metadata), _joining.Guard(judge));
}

void PokerService::FinishJoining(const Action& complete) {
  LogProgress(fmt::format("Match id: {} joined!", _model.Match()->Id));
  _pendingFailure = {};
  if (_app.Balances) _app.Balances->LoadBalanceAsync();
  Call(complete);
}

void PokerService::CancelJoining() {
  // Called before a new search, a join or a disconnect, so that neither a late answer nor a
  // waiting retry of the former attempt carries on.
  _joining.Reset();
  _retryTimer.Cancel();
}

void PokerService::Disconnect(Action complete, Failure /*failed*/) {
  Console::Log("Disconnecting player ");
  CancelJoining();
  // Leaving is no failure, so a callback still pending is dropped without being called.
  _pendingFailure = {};
  // Drops the listeners before the socket is closed, so that closing it is not taken for a lost
  // connection.
  SetStatus(Disconnected);
  // Leaving does not wait for a lost connection to come back: the server frees the seat by itself.
  const std::string matchId = std::exchange(_seatedIn, {});
  if (!matchId.empty() && _nakama.Status() == ConnectionStatus::Connected) {
    // Has to go out before the disconnect below. A second `Disconnect` finds `_seatedIn` empty and
    // sends no leave.
    _nakama.SendMatchStateAsync({matchId, OpCodes::PlayerLeave});
  }
  _nakama.Disconnect(/*expireSession=*/false, std::move(complete));
}

// The player's intents

void PokerService::SendCall(Action complete, Failure failed) {
  // The moves without an amount send "0", which keeps the body in the same form as a raise.
  Send(OpCodes::Call, AmountBody(0), std::move(complete), std::move(failed));
}

void PokerService::SendFold(Action complete, Failure failed) {
  Send(OpCodes::Fold, AmountBody(0), std::move(complete), std::move(failed));
}

void PokerService::SendCheck(Action complete, Failure failed) {
  Send(OpCodes::Check, AmountBody(0), std::move(complete), std::move(failed));
}

void PokerService::SendRaise(std::int64_t amount, Action complete, Failure failed) {
  Send(OpCodes::Raise, AmountBody(amount), std::move(complete), std::move(failed));
}

void PokerService::SendSit(bool value, Action complete, Failure failed) {
  Send(OpCodes::Sit, TextOf({{"value", value}}), std::move(complete), std::move(failed));
}

void PokerService::SendAddChips(std::int64_t amount, Action complete, Failure failed) {
  if (_app.Signals) _app.Signals->Fire(PokerHandAddChipsSignal{.ChipsUsed = static_cast<double>(amount)});
  Send(OpCodes::AddChips, AmountBody(amount), std::move(complete), std::move(failed));
}

void PokerService::SendExtraTime(Action complete, Failure failed) {
  Send(OpCodes::ExtraTime, AmountBody(0), std::move(complete), std::move(failed));
}

void PokerService::SendShowCards(const PlayerShownCardsDTO& playerHand, Action complete, Failure failed) {
  const auto reveal = [this, complete = std::move(complete)] {
    // Raised once the message is sent, so the table does not show cards that never went out.
    _model.ShowPlayerCardToVillains();
    Call(complete);
  };
  Send(OpCodes::ShowCards, WriteMatchJson(playerHand), reveal, std::move(failed));
}

void PokerService::SendChatMessage(const std::string& message, int seat, const std::string& userId, Action complete,
                                   Failure failed) {
  const Json body{{"message", message}, {"seat", std::to_string(seat)}, {"userId", userId}};
  Send(OpCodes::ChatMessage, TextOf(body), std::move(complete), std::move(failed));
}

void PokerService::SendChangeStake(std::int64_t total, Action complete, Failure failed) {
  Send(OpCodes::DebugChangeStake, AmountBody(total), std::move(complete), std::move(failed));
}

void PokerService::Send(std::int64_t opCode, std::string state, Action complete, Failure failed) {
  // The model remembers a match that has been left, and a message to that would only reopen the socket.
  if (_seatedIn.empty()) return Call(failed, "No match has been joined");
  failed = Expect(std::move(failed));
  if (const auto move = MoveName(opCode); !move.empty() && _model.State()) {
    Console::Log(fmt::format("You {} in hand {}", move, _model.State()->hand_id));
  }
  // Noted before the sending is confirmed, since the snapshot that answers the move may arrive
  // first and would pass for a timeout. Sitting in or out counts too, so a check or fold that
  // follows it is not reported as one.
  if (!MoveName(opCode).empty() || opCode == OpCodes::Sit) _actedSinceStep = true;
  const auto judge = [this, complete = std::move(complete), failed](bool sent) {
    // `failed` is a copy of its own, so it can still be called after the pending one is cleared.
    _pendingFailure = {};
    sent ? Call(complete) : failed("The message could not be sent");
  };
  _nakama.SendMatchStateAsync({_seatedIn, opCode, std::move(state)}, _lifetime.Guard(judge));
}

// The match's messages

void PokerService::Receive(const MatchState& message) {
  switch (message.OpCode) {
    case OpCodes::HeartBeat:
      // Pushes on a timer that is set but starts none, so the watch stays off where the feature
      // key disables it.
      if (_heartbeatTimer) AwaitHeartbeat();
      break;
    case OpCodes::MatchTerminated: OnMatchTerminated(); break;
    case OpCodes::PresenceUpdated:
      if (const auto players = Read<std::vector<PlayerDTO>>(message)) TournamentPlayersUpdated.Raise(*players);
      break;
    case OpCodes::MatchStarted: OnTournamentStarted(); break;
    case OpCodes::MatchFinished:
      if (const auto results = Read<TournamentResultsDTO>(message)) OnTournamentEnded(*results);
      break;
    case OpCodes::GameState:
      // Live snapshots are dropped during a replay, as they would overwrite the recorded state on
      // show.
      if (_timeMachine.Replaying()) break;
      if (auto state = Read<GameStateDTO>(message)) OnGameState(std::move(*state));
      break;
    case OpCodes::ChatMessage:
      if (const auto line = Read<ChatMessage>(message)) _model.ChatMessage(*line);
      break;
    case OpCodes::ShowCards:
      if (const auto hand = Read<PlayerShownCardsDTO>(message)) _model.ShownHand(*hand);
      break;
    case OpCodes::GodViewStatus:
      if (const auto view = Read<GodViewDTO>(message)) _timeMachine.AddState(*view);
      break;
    case OpCodes::KickedOut:
      if (!_timeMachine.Replaying()) OnKickedOut();
      break;
    default: break;
  }
}

void PokerService::OnGameState(GameStateDTO state) {
  // Must run before `SetState`, because it compares the new snapshot with the one the model still
  // holds.
  const std::optional<std::int64_t> timedOut = MoveOnTimeOut(_model.State().get(), state, _actedSinceStep);
  if (timedOut) {
    Console::Log(fmt::format("Your time ran out in hand {}: the table {} for you", state.hand_id,
                             *timedOut == OpCodes::Check ? "checked" : "folded"));
  }
  LogHandProgress(_model.State().get(), state);
  // A players-only update is no step of the hand, so a move sent before it still counts as
  // unanswered.
  if (!state.update_only_players) _actedSinceStep = false;
  _model.SetState(std::make_shared<GameStateDTO>(std::move(state)));
  // Raised after `SetState`, so that listeners find the snapshot with the forced move in the
  // model. `state` has been moved from by now.
  if (timedOut) _model.TurnTimedOut.Raise(*timedOut);
  // A snapshot means that play is on, so a tournament joined after its start message still raises
  // `TournamentStarted`.
  if (_model.IsTournament && !_tournamentBeingPlayed) OnTournamentStarted();
}

/// The heartbeat ends with the seat. Taken for a lost connection, that would lead to a re-join and a new buy-in.
void PokerService::OnKickedOut() {
  // The status stays MatchJoined and messages are still received.
  StopGuardingSeat();
  _model.TimeOut();
}

void PokerService::OnMatchTerminated() {
  OrlundLog::LogError("Match terminated by server");
  MatchTerminated.Raise();
  Disconnect({}, {});
}

void PokerService::OnTournamentStarted() {
  _tournamentBeingPlayed = true;
  TournamentStarted.Raise();
}

void PokerService::OnTournamentEnded(const TournamentResultsDTO& results) {
  _tournamentBeingPlayed = false;
  // Silence after the last hand must not be taken for a lost connection.
  _heartbeatTimer.Cancel();
  TournamentEnded.Raise(results);
}

// The connection

/// The connection is followed only while there is a match to deal with, and its loss matters only once that is joined.
void PokerService::SetStatus(PokerServiceConnectionStatus status) {
  // The new status is in place before anything below runs. From Disconnected, a join first
  // attaches the message listeners and then, at MatchJoined, the seat's; an error back to
  // Disconnected drops both sets.
  const auto previous = std::exchange(_status, status);
  if (previous == status) return;
  if (previous == Disconnected) FollowConnection();
  if (previous == MatchJoined) StopGuardingSeat();
  if (status == MatchJoined) GuardSeat();
  if (status == Disconnected) {
    _whileBusy.Clear();
    _firstMessage.Cancel();
  }
}

void PokerService::FollowConnection() {
  // Attached from the start of a search, so a snapshot sent right after the join is not missed.
  _whileBusy += _nakama.MatchStateStream.Subscribe([this](const MatchState& message) { Receive(message); });
  _whileBusy += _nakama.Connecting.Subscribe([this] { OnConnecting(); });
  _whileBusy += _nakama.ConnectionProgressChanged.Subscribe(
      [this](ConnectionProgress progress) { ConnectionProgressChanged.Raise(progress); });
}

void PokerService::GuardSeat() {
  _whileJoined +=
      _nakama.ConnectionFailed.Subscribe([this] { ReportError(MatchError("Can't connect to Nakama server")); });
  // The socket was already up for the join, so a later `Connected` means a reconnection, and the
  // seat has to be taken up again.
  _whileJoined += _nakama.Connected.Subscribe([this] { JoinMatch(_model.Match()->Id, {}, {}); });
  // The heartbeat is watched unless the configuration says false: a missing service or key leaves
  // it on.
  if (!_app.FeatureConfig || _app.FeatureConfig->TryGetConfigValueAsBool(_app.HeartbeatFeatureKey).value_or(true)) {
    AwaitHeartbeat();
  }
}

void PokerService::StopGuardingSeat() {
  _whileJoined.Clear();
  _heartbeatTimer.Cancel();
}

void PokerService::OnConnecting() {
  ReconnectionStarted.Raise();
  // Otherwise the timer could ask for another reconnection while this one is under way.
  _heartbeatTimer.Cancel();
  // A message of any kind, and not the open socket, shows that the connection is back. The
  // subscription ends with the first, so the event is raised once.
  _firstMessage = _nakama.MatchStateStream.Subscribe([this](const MatchState&) {
    _firstMessage.Cancel();
    ReconnectionSucceed.Raise();
  });
}

void PokerService::AwaitHeartbeat() {
  // Each heartbeat sets the full time anew. If it runs out, the reconnection leads through
  // `Connected` to a re-join.
  _heartbeatTimer = _loop.After(HeartbeatTimeout, [this] { _nakama.Reconnect(); });
}

// Failures

/// Makes this the pending failure callback. It runs at most once, however many ways its operation fails.
IPokerService::Failure PokerService::Expect(Failure failed) {
  // The copies share one `once`, which is emptied before its callback runs, so even a callback
  // that causes another failure is not called twice. A callback pending from before is replaced
  // without a call.
  return _pendingFailure = [once = std::make_shared<Failure>(std::move(failed))](const std::string& reason) {
    Call(std::exchange(*once, {}), reason);
  };
}

void PokerService::ReportError(const std::exception& error) {
  SetStatus(Disconnected);
  _seatedIn.clear();
  LogServerError(error);
  // Taken out before it is called, because the callback may start a new search, whose own pending
  // failure must survive.
  Call(std::exchange(_pendingFailure, {}), error.what());
  ConnectionFailed.Raise(error);
}

/// The socket is still up, so nothing is to be reconnected: the player is told why, and no failure is reported.
void PokerService::ReportRefusal(const std::exception& error) {
  SetStatus(Disconnected);
  _seatedIn.clear();
  LogServerError(error);
  // Dropped uncalled: `SeatRefused` carries the reason in its place.
  _pendingFailure = {};
  SeatRefused.Raise(error.what());
}

void PokerService::ReportRejection(const std::exception& error) {
  // Unlike the two above, this leaves the status at JoiningMatch, so the socket's listeners stay
  // attached.
  LogServerError(error);
  _pendingFailure = {};
  JoinRejected.Raise(error);
}

}  // namespace vorlix
