// Decides which match the table joins, and turns every failure and end of a match into a dialog that leads out.
#pragma once

#include "modules/poker/ConnectionProgress.h"
#include "modules/poker_room/view/PokerTableView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IAuthenticationService;
class IOrchestrator;
class IPokerService;
class IPopupService;
class IUserService;
class PokerModel;
class PokerProductsModel;
class Preferences;
class SignalBus;

class PokerTablePresenter : public Presenter<PokerTableView> {
public:
  /// `products` may be null where the store is not installed; the offer is then not refreshed.
  PokerTablePresenter(PokerProductsModel* products, IPokerService& poker, PokerModel& model,
                      IOrchestrator& orchestrator, IPopupService& popups, SignalBus& signals,
                      IAuthenticationService& authentication, IUserService& users, Preferences& preferences);

  static const char* ConnectionProgressMessage(ConnectionProgress progress);

  void RegisterView(PokerTableView& view) override;
  void Dispose() override;

private:
  void FindRoom();
  void StartGame();
  void JoinMatch();
  void OnState();
  void UpdateBigBlindOnProfile();
  void RemoveHandlers();

  void OnLoginError(const std::string& failure);
  void OnKickedByTimeout();
  void OnConnectionFailed();
  void OnJoinRejected();
  void OnSeatRefused(const std::string& reason);
  void OnMatchTerminated();
  void OnTournamentEnded(const TournamentResultsDTO& results);
  void ShowEndDialog(const std::string& title, const std::string& text);
  void SubscribeFailures();

  PokerProductsModel* _products;
  IPokerService& _poker;
  PokerModel& _model;
  IOrchestrator& _orchestrator;
  IPopupService& _popups;
  SignalBus& _signals;
  IAuthenticationService& _authentication;
  IUserService& _users;
  Preferences& _preferences;
  bool _firstPlay = true;

  Subscription _connectionFailed, _joinRejected, _seatRefused, _progress, _reconnecting, _reconnected;
  Subscription _state, _kicked, _tournamentEnded, _terminated;
};

}  // namespace vorlix
