/*
 * Leads the player from the search for a room through play to the way out. RegisterView starts
 * FindRoom, which listens for failures, then rejoins a stored tournament, looks for a new one or
 * looks for a ring game. Success leads to StartGame, which subscribes to the model so that OnState
 * can refresh the view. Endings such as a timeout or a lost connection drop the subscriptions and
 * show a dialog that leads to the dashboard. The tournament flag and target match are shared
 * through the model, and the match id also through the preferences.
 */
#include "modules/poker_room/internal/PokerTablePresenter.h"

#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker_room/view/SideViews.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

constexpr const char* LookingForRoom = "Looking for a room";

/// Back to the dashboard, from a table that may already have gone.
void LeaveRoom(SignalBus& signals, IOrchestrator& orchestrator) {
  signals.Fire(PokerTableExitSignal{});
  const std::string& state = orchestrator.State();
  // The button may be pressed after the player has moved on, and the dashboard must not replace
  // another screen then. The exit signal goes out in either case.
  if (state == KSTState::ROOM || state == KSTState::LOADING_ROOM) {
    orchestrator.Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
  }
}

bool IsBlank(const std::string& text) {
  // An empty string is blank too, as all_of holds for an empty range. The parameter is unsigned
  // because isspace is undefined for negative values.
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

PokerTablePresenter::PokerTablePresenter(PokerProductsModel* products, IPokerService& poker, PokerModel& model,
                                         IOrchestrator& orchestrator, IPopupService& popups, SignalBus& signals,
                                         IAuthenticationService& authentication, IUserService& users,
                                         Preferences& preferences)
    : _products(products),
      _poker(poker),
      _model(model),
      _orchestrator(orchestrator),
      _popups(popups),
      _signals(signals),
      _authentication(authentication),
      _users(users),
      _preferences(preferences) {}

const char* PokerTablePresenter::ConnectionProgressMessage(ConnectionProgress progress) {
  switch (progress) {
    case ConnectionProgress::Started: return "Looking for\nserver";
    case ConnectionProgress::NoInternet: return "Disconnected\nNo internet";
    case ConnectionProgress::Attempting: return "Connecting";
    case ConnectionProgress::Waiting: return "Disconnected\nWaiting to retry";
    case ConnectionProgress::Connected: return "Connected!";
    case ConnectionProgress::Failed: return "Failed";
  }
  // Reached by a value outside the listed ones; an enum can hold such a value.
  return "";
}

void PokerTablePresenter::RegisterView(PokerTableView& view) {
  Presenter::RegisterView(view);
  // The base class comes first, since FindRoom uses the view straight away.
  FindRoom();
}

void PokerTablePresenter::Dispose() {
  Presenter::Dispose();
  // The handlers hold a bare pointer to this presenter, so they must not stay subscribed after it
  // is gone.
  RemoveHandlers();
  // The flag tells of the table being played; left set, it would keep the gigs off back at the dashboard.
  _model.IsTournament = false;
}

void PokerTablePresenter::SubscribeFailures() {
  // Kept apart from the other subscriptions because JoinMatch needs these again after
  // RemoveHandlers has cancelled them.
  _connectionFailed = _poker.ConnectionFailed.Subscribe([this](const std::exception&) { OnConnectionFailed(); });
  _joinRejected = _poker.JoinRejected.Subscribe([this](const std::exception&) { OnJoinRejected(); });
  _seatRefused = _poker.SeatRefused.Subscribe([this](const std::string& reason) { OnSeatRefused(reason); });
}

void PokerTablePresenter::FindRoom() {
  _view->LobbyInfo().Show(LookingForRoom);
  // Subscribed before the request below goes out, so that a refusal which comes quickly still
  // finds its handler.
  SubscribeFailures();
  _progress = _poker.ConnectionProgressChanged.Subscribe([this](ConnectionProgress progress) {
    _view->LobbyInfo().SetReconnectText(ConnectionProgressMessage(progress));
    // A connection that is back needs no warning, whatever brought it back.
    if (progress == ConnectionProgress::Connected) _view->LobbyInfo().SetReconnectIndicatorVisible(false);
  });
  _reconnecting =
      _poker.ReconnectionStarted.Subscribe([this] { _view->LobbyInfo().SetReconnectIndicatorVisible(true); });
  _reconnected =
      _poker.ReconnectionSucceed.Subscribe([this] { _view->LobbyInfo().SetReconnectIndicatorVisible(false); });

  const auto failed = _lifetime.Guard([this](const std::string& failure) { OnLoginError(failure); });
  const std::string stored = _preferences.GetString(IPokerService::LastPlayerTournamentPrefKey);
  // StartGame stores this id and OnTournamentEnded deletes it, so one found here belongs to a
  // tournament that was not seen to its end.
  if (!IsBlank(stored)) {
    // A Sit-n-Go in play wins over whatever a lobby chose.
    _model.IsTournament = true;
    _model.TargetMatchId = stored;
    _poker.JoinMatch(stored, _lifetime.Guard([this] { StartGame(); }), failed);
  } else if (_model.IsTournament) {
    // Finding a tournament does not start play: the waiting screen gets StartGame as a callback
    // and decides when to run it.
    _poker.FindTournament(_model.PokerRoomOptions,
                          _lifetime.Guard([this] { _view->ShowSitNGoWaitingScreen([this] { StartGame(); }); }), failed);
  } else {
    _poker.FindMatch(_model.PokerRoomOptions, _lifetime.Guard([this] { StartGame(); }), failed);
  }
}

void PokerTablePresenter::StartGame() {
  _view->LobbyInfo().Hide();
  // Makes OnState report the entry to the table once for this start.
  _firstPlay = true;
  _view->StartGame();
  // Deleted for both kinds of game, so that a ring game leaves no tournament to return to; a
  // tournament writes its own id right after.
  _preferences.DeleteKey(IPokerService::LastPlayerTournamentPrefKey);
  if (_model.IsTournament) {
    _preferences.SetString(IPokerService::LastPlayerTournamentPrefKey, _model.TargetMatchId);
    _preferences.Save();
  }
  // State changes are followed from here on, after the view has started the game it is asked to
  // refresh.
  _state = _model.StateChanged.Subscribe([this] { OnState(); });
  _kicked = _model.KickedByTimeout.Subscribe([this] { OnKickedByTimeout(); });
  _tournamentEnded =
      _poker.TournamentEnded.Subscribe([this](const TournamentResultsDTO& results) { OnTournamentEnded(results); });
  _terminated = _poker.MatchTerminated.Subscribe([this] { OnMatchTerminated(); });
}

void PokerTablePresenter::JoinMatch() {
  _view->LobbyInfo().Show(LookingForRoom);
  // OnJoinRejected has cancelled these, and a second rejection must be able to bring its dialog up
  // again.
  SubscribeFailures();
  _poker.JoinMatch(_model.TargetMatchId, _lifetime.Guard([this] { StartGame(); }));
}

void PokerTablePresenter::OnState() {
  if (!_model.IsWaitingForPlayers()) {
    if (_firstPlay) {
      const GameStateDTO& state = *_model.State();
      // The current bet is added because a blind may already have left the stack: 900 left and 100
      // bet count as 1000 chips.
      _signals.Fire(PokerTableEnterSignal{.ChipsUsed = static_cast<double>(state.stack + state.current_bet)});
      UpdateBigBlindOnProfile();
      _firstPlay = false;
    }
    _view->LobbyInfo().Hide();
  } else if (_model.IsSitting()) {
    // A player who is not sitting sees no waiting text, and the lobby info stays as it was.
    _view->LobbyInfo().Show("Waiting for players to join");
  }
  // Runs for waiting states as well, so the view follows each change.
  _view->Refresh();
}

void PokerTablePresenter::UpdateBigBlindOnProfile() {
  // Carries this one field, such as a lastBigBlind of 100, not the whole profile.
  const Json profile = {{"lastBigBlind", _model.State()->table_config.big_blind}};
  // Not guarded: the offer must follow the profile even after the table has gone.
  _authentication.UpdateProfile(_users.UserModel(), profile,
                                [products = _products] {
                                  if (products) products->UpdateBustoProduct();
                                },
                                {});
}

void PokerTablePresenter::RemoveHandlers() {
  // A subscription field whose handler captures this belongs in the list. The method also runs
  // before StartGame has filled some of them, as after a login error, so Cancel is called on
  // handles not yet in use.
  for (Subscription* handler : {&_connectionFailed, &_joinRejected, &_seatRefused, &_kicked, &_state, &_tournamentEnded,
                                &_reconnecting, &_reconnected, &_progress, &_terminated}) {
    handler->Cancel();
  }
}

void PokerTablePresenter::ShowEndDialog(const std::string& title, const std::string& text) {
  // The dialog outlives the table screen, and its button leads out whatever is left of it.
  _popups.ShowMessageDialog(title, text, "OK",
                            [&signals = _signals, &orchestrator = _orchestrator] { LeaveRoom(signals, orchestrator); });
}

void PokerTablePresenter::OnLoginError(const std::string& failure) {
  // Dropped before the dialog opens, as in the other endings, so that a second failure does not
  // put another dialog on top.
  RemoveHandlers();
  OrlundLog::LogError(failure);
  _signals.Fire(PokerTablePopupSignal{.Action = "LOGIN_ERROR", .AddPokerData = false});
  ShowEndDialog("Connection issue", "We can't reach the server. Try later.");
}

/// The server's own words tell the player why, such as that every table is taken; the connection itself is fine.
void PokerTablePresenter::OnSeatRefused(const std::string& reason) {
  // The reason is shown to the player unchanged, so it has to be text fit for display.
  RemoveHandlers();
  OrlundLog::LeaveBreadcrumbTrail("PokerTablePresenter::OnSeatRefused");
  ShowEndDialog("No seat for now", reason);
}

void PokerTablePresenter::OnKickedByTimeout() {
  // From here the view is no longer refreshed; the table stays as it was behind the dialog.
  RemoveHandlers();
  OrlundLog::LeaveBreadcrumbTrail("PokerTablePresenter::OnKickedByTimeout");
  _signals.Fire(PokerTablePopupSignal{.Action = "TIMEOUT"});
  ShowEndDialog("Time Out!", "You sat out too long, so we returned you to the Lobby.");
}

void PokerTablePresenter::OnConnectionFailed() {
  RemoveHandlers();
  OrlundLog::LeaveBreadcrumbTrail("PokerTablePresenter::OnConnectionFailed");
  _signals.Fire(PokerTablePopupSignal{.Action = "SOCKET_FAILED"});
  ShowEndDialog("Connection issue", "You've been disconnected from the server. Try to connect later.");
}

void PokerTablePresenter::OnMatchTerminated() {
  RemoveHandlers();
  OrlundLog::LeaveBreadcrumbTrail("PokerTablePresenter::OnMatchTerminated");
  _signals.Fire(PokerTablePopupSignal{.Action = "MATCH_TERMINATED"});
  ShowEndDialog("Match terminated", "Apologies, the room has been closed.");
}

void PokerTablePresenter::OnJoinRejected() {
  // The player may choose to go back, in which case JoinMatch sets up the failure handlers again.
  RemoveHandlers();
  OrlundLog::LeaveBreadcrumbTrail("PokerTablePresenter::OnJoinRejected");
  Payload data;
  data.Set("game_name", "Ring");
  data.Set("game_type", "TexasHoldem");
  data.Set("ui_element", "JOIN_REJECTED");
  _signals.Fire(PokerTablePopupSignal{.Action = "JOIN_REJECTED", .AddPokerData = false, .Data = data});
  // A local, so both buttons' callbacks take a copy of it; they run after this method has
  // returned.
  Payload click;
  click.Set("ui_element", "JOIN_REJECTED");
  _popups.ShowYesNoDialog(
      "Join rejected",
      "You're still playing a hand in a room. You must wait for it to end to join another one or keep playing in the "
      "same room with the hand you have at stake.",
      "Go to lobby", "Back to room",
      // The dialog may outlive the table, so its way out reaches the services only.
      [&signals = _signals, &orchestrator = _orchestrator, click] {
        signals.Fire(PokerTablePopupSignal{.Action = "GO_TO_LOBBY", .Data = click, .EventCode = "CLICK"});
        LeaveRoom(signals, orchestrator);
      },
      _lifetime.Guard([this, click] {
        // Needs the presenter and its view, hence the guard, unlike the way to the lobby.
        // JoinMatch goes for the model's target match without a new search.
        _signals.Fire(PokerTablePopupSignal{.Action = "BACK_TO_ROOM", .Data = click, .EventCode = "CLICK"});
        JoinMatch();
      }));
}

void PokerTablePresenter::OnTournamentEnded(const TournamentResultsDTO& results) {
  // The tournament is over, and an id left behind would make the next FindRoom try to join it
  // again.
  _preferences.DeleteKey(IPokerService::LastPlayerTournamentPrefKey);
  // The remaining handlers stay, as the results are shown on the table's own view and not in a
  // dialog that leads out.
  _tournamentEnded.Cancel();
  _view->ShowSitNGoResultScreen(results);
}

}  // namespace vorlix
