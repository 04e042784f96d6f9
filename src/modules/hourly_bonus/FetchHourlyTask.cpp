/*
 * Passes the same kind of completion to the request's success and failure paths, so a failed
 * request does not hold up the tasks that wait for this one.
 */
#include "modules/hourly_bonus/FetchHourlyTask.h"

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {

FetchHourlyTask::FetchHourlyTask(const std::string& forceFetch, IHourlyBonusService& hourlyBonus)
    : _forceFetch(text::EqualsIgnoringCase(forceFetch, "true")), _hourlyBonus(hourlyBonus) {}

void FetchHourlyTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail();
  _hourlyBonus.GetBonusStatus(_forceFetch, Completion(), Completion());
}

}  // namespace vorlix
