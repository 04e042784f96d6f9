#include "ostrel/feature_config/FeatureConfigTasks.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/IBadNetworkService.h"

namespace vorlix {

void FetchCommonFeatureConfigsTask::Execute() {
  TimedAbstractTask::Execute();
  _fetchService.FetchCommonFeatureConfigValuesAsync(Completion(), _run.Guard([this](const std::string&) {
    _badNetwork.ShowBadNetworkInfo(_run.Guard([this] { Execute(); }), "");
  }));
}

void FetchCommonFeatureConfigsOnReloadTask::Execute() {
  TimedAbstractTask::Execute();
  _fetchService.FetchCommonFeatureConfigValuesAsync(Completion(),
                                                    _run.Guard([this](const std::string&) { _sequence.Abort(); }));
}

void FetchUserFeatureConfigsTask::Execute() {
  TimedAbstractTask::Execute();
  if (!_authentication.HasValidSession()) return _sequence.Abort();
  _fetchService.FetchUserConfigValuesForCurrentUserAsync(_authentication.CurrentSession().SessionToken(), Completion(),
                                                         _run.Guard([this](const std::string&) { _sequence.Abort(); }));
}

}  // namespace vorlix
