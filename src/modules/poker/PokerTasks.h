// What the app's states do on the way to a table and back.
#pragma once

#include "dorrix/poker/DorrixPokerClient.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerProductsModel.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IBalanceService;
class IPopupService;
class IScreenManager;
class IUserService;
class Preferences;

/// Offers to re-join the Sit-n-Go that the player left running. Unless the player does, it runs the given sequence.
/// When that Sit-n-Go has gone, it tells of the chips that a restart of the servers gave back from open seats.
class CheckForUnfinishedTournamentTask final : public TimedAbstractTask {
public:
  /// A Sit-n-Go that the player would not re-join yet: offered again, but not joined in place of a lobby's choice.
  static constexpr const char* DeclinedTournamentPrefKey = "declined_tournament";

  CheckForUnfinishedTournamentTask(TaskPtr sequenceOnNoReconnection, IPokerService& poker, IPopupService& popups,
                                   IScreenManager& screens, Preferences& preferences,
                                   IAuthenticationService& authentication, const dorrix::DorrixContext& backend,
                                   DORRIXTools& tools);

  void Execute() override;

private:
  void OnMatchFound();
  void OnMatchNotFound();
  void TellOfReturnedChips(std::int64_t chips);
  void Rejoin();
  void Decline();
  void RunFollowUp();

  TaskPtr _sequenceOnNoReconnection;
  IPokerService& _poker;
  IPopupService& _popups;
  IScreenManager& _screens;
  Preferences& _preferences;
  IAuthenticationService& _authentication;
  dorrix::DorrixPokerClient _backend;
  DORRIXTools& _tools;
  std::string _matchId;
};

/// Completes whether or not the products came.
class FetchPokerProductsTask final : public TimedAbstractTask {
public:
  explicit FetchPokerProductsTask(PokerProductsModel& products) : _products(products) {}

  void Execute() override;

private:
  PokerProductsModel& _products;
};

class DisconnectPokerServiceTask final : public TimedAbstractTask {
public:
  explicit DisconnectPokerServiceTask(IPokerService& poker) : _poker(poker) {}

  void Execute() override;

private:
  IPokerService& _poker;
};

/// Completes at once, and reloads the chips when the server has had time to pay the table's stack back.
class RefreshBalanceTask final : public TimedAbstractTask, public IAbortable {
public:
  static constexpr Seconds Delay = 30s;

  /// A logout calls the reload off: the balance would be asked for a player who has gone.
  RefreshBalanceTask(IBalanceService& balances, FrameLoop& loop, IUserService& users);

  void Execute() override;
  /// Calls a pending reload off.
  void Abort() override;

private:
  IBalanceService& _balances;
  FrameLoop& _loop;
  Subscription _timer;
  Subscription _loggingOut;
};

}  // namespace vorlix
