#include "modules/poker/PokerTasks.h"

#include "ostrel/authentication/IUserService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

CheckForUnfinishedTournamentTask::CheckForUnfinishedTournamentTask(TaskPtr sequenceOnNoReconnection,
                                                                   IPokerService& poker, IPopupService& popups,
                                                                   IScreenManager& screens, Preferences& preferences,
                                                                   IAuthenticationService& authentication,
                                                                   const dorrix::DorrixContext& backend,
                                                                   DORRIXTools& tools)
    : _sequenceOnNoReconnection(std::move(sequenceOnNoReconnection)),
      _poker(poker),
      _popups(popups),
      _screens(screens),
      _preferences(preferences),
      _authentication(authentication),
      _backend(backend),
      _tools(tools) {}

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

// A Sit-n-Go that has gone either ended or was cut off when the servers restarted, and its chips look the same in the
// balance: a prize can equal the buy-in. Only the backend knows that it gave open seats back at its start, so the word
// comes from it, and says no more than it knows. A backend that cannot tell leaves the player without a word.
void CheckForUnfinishedTournamentTask::OnMatchNotFound() {
  // First, as the follow-up may lead straight to a table, which would try the stored match.
  _preferences.DeleteKey(IPokerService::LastPlayerTournamentPrefKey);
  _preferences.DeleteKey(DeclinedTournamentPrefKey);
  _preferences.Save();
  const NetworkSession& session = _authentication.CurrentSession();
  if (!session.IsValid()) return TellOfReturnedChips(0);
  _backend.claimReturnedStakes(
      session.SessionToken(),
      _tools.Judged(_run.Guard([this](const auto& result) { TellOfReturnedChips(result.Model->chips); }),
                    _run.Guard([this] { TellOfReturnedChips(0); })));
}

void CheckForUnfinishedTournamentTask::TellOfReturnedChips(std::int64_t chips) {
  _screens.HideSpinner();
  if (chips <= 0) return RunFollowUp();
  _popups.ShowMessageDialog(
      "Chips returned",
      "Our servers restarted while you had chips in play, so the Sit-n-Go or table that held them could not go on. "
      "The " +
          FormattingTools::FormatCoins(chips, CoinFormat::B_M_K_C, DecimalAmount::Single) +
          " they held is back in your balance.",
      "OK", _run.Guard([this] { RunFollowUp(); }));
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
