// The start-up task that loads the status of the hourly bonus; it completes whether or not that worked.
#pragma once

#include "modules/hourly_bonus/IHourlyBonusService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class FetchHourlyTask final : public TimedAbstractTask, public IAbortable {
public:
  /// Forces a fetch only for "true", in any letter case.
  FetchHourlyTask(const std::string& forceFetch, IHourlyBonusService& hourlyBonus);

  void Execute() override;
  void Abort() override { Complete(); }

  bool ForceFetch() const { return _forceFetch; }

private:
  bool _forceFetch;
  IHourlyBonusService& _hourlyBonus;
};

}  // namespace vorlix
