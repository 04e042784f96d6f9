#include "modules/poker/PokerTasks.h"

#include "ostrel/authentication/IUserService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

CheckForUnfinishedTournamentTask::CheckForUnfinishedTournamentTask(TaskPtr sequenceOnNoReconnection,
                                                                   IPokerService& poker, IPopupService& popups,
                                                                   IScreenManager& screens, Preferences& preferences)
    : _sequenceOnNoReconnection(std::move(sequenceOnNoReconnection)),
      _poker(poker),
      _popups(popups),
      _screens(screens),
      _preferences(preferences) {}

void CheckForUnfinishedTournamentTask::Execute() {
  TimedAbstractTask::Execute();
  _matchId = _preferences.GetString(IPokerService::LastPlayerTournamentPrefKey);
  if (text::Trim(_matchId).empty()) _matchId = _preferences.GetString(DeclinedTournamentPrefKey);
  if (text::Trim(_matchId).empty()) return RunFollowUp();

  _screens.ShowSpinner();
  _poker.FindMatchById(_matchId, _run.Guard([this] { OnMatchFound(); }),
                       _run.Guard([this](const std::string&) { OnMatchNotFound(); }));
}

void CheckForUnfinishedTournamentTask::OnMatchFound() {
  _screens.HideSpinner();
  _popups.ShowYesNoDialog("Ongoing Sit and Go", "You have an ongoing Sit and Go. Do you want to re-join?", "Yes", "No",
                          _run.Guard([this] { Rejoin(); }), _run.Guard([this] { Decline(); }));
}

void CheckForUnfinishedTournamentTask::OnMatchNotFound() {
  _screens.HideSpinner();
  // First, as the follow-up may lead straight to a table, which would try the stored match.
  _preferences.DeleteKey(IPokerService::LastPlayerTournamentPrefKey);
  _preferences.DeleteKey(DeclinedTournamentPrefKey);
  RunFollowUp();
}

void CheckForUnfinishedTournamentTask::Rejoin() {
  _preferences.SetString(IPokerService::LastPlayerTournamentPrefKey, _matchId);
  _preferences.DeleteKey(DeclinedTournamentPrefKey);
  _preferences.Save();
  _orchestrator->Fire(KSTTrigger::LOAD_ROOM);
  Complete();
}

// The server plays a seat that was left on to its end, so the match is kept to be offered again, and its place and
// prize are told when the player re-joins. Meanwhile the lobbies lead to the tables that the player chooses.
void CheckForUnfinishedTournamentTask::Decline() {
  _preferences.DeleteKey(IPokerService::LastPlayerTournamentPrefKey);
  _preferences.SetString(DeclinedTournamentPrefKey, _matchId);
  _preferences.Save();
  _popups.ShowMessageDialog("Sit and Go goes on",
                            "Your seat plays on without you and pays its blinds. Re-join it later to see its place and "
                            "any prize: we'll ask again when you're back in the lobby.",
                            "OK", _run.Guard([this] { RunFollowUp(); }));
}

void CheckForUnfinishedTournamentTask::RunFollowUp() {
  _runSubscriptions += _sequenceOnNoReconnection->Completed.Subscribe(Completion());
  _sequenceOnNoReconnection->Execute();
}

void FetchPokerProductsTask::Execute() {
  TimedAbstractTask::Execute();
  _products.UpdateRingGameProducts(Completion(), Completion());
}

void DisconnectPokerServiceTask::Execute() {
  TimedAbstractTask::Execute();
  _poker.Disconnect(Completion());
}

RefreshBalanceTask::RefreshBalanceTask(IBalanceService& balances, FrameLoop& loop, IUserService& users)
    : _balances(balances), _loop(loop), _loggingOut(users.LogoutStarted.Subscribe([this] { _timer.Cancel(); })) {}

void RefreshBalanceTask::Execute() {
  TimedAbstractTask::Execute();
  _timer = _loop.After(Delay, [this] { _balances.LoadBalanceAsync(KSTBalanceType::CHIP); });
  Complete();
}

void RefreshBalanceTask::Abort() {
  _timer.Cancel();
  Complete();
}

}  // namespace vorlix
