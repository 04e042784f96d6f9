// The dashboard's task that asks for the daily bonus and, when one is due, waits until its popup has closed.
#pragma once

#include "modules/daily_bonus/IDailyBonusService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IPopupService;
class IScreenManager;

class ShowDailyBonusTask final : public TimedAbstractTask, public IAbortable {
public:
  ShowDailyBonusTask(IDailyBonusService& service, IPopupService& popups, IScreenManager& screens);

  void Execute() override;
  void Abort() override { Complete(); }

private:
  void OnBonusFetched();
  void OnError();

  IDailyBonusService& _service;
  IPopupService& _popups;
  IScreenManager& _screens;
};

}  // namespace vorlix
