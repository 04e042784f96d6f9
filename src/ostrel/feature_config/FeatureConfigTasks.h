// The tasks that fetch the remote configuration.
#pragma once

#include "ostrel/feature_config/IFeatureConfigFetchService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IAuthenticationService;
class IBadNetworkService;

/// At start-up: tries until it succeeds.
class FetchCommonFeatureConfigsTask final : public TimedAbstractTask {
public:
  FetchCommonFeatureConfigsTask(IFeatureConfigFetchService& fetchService, IBadNetworkService& badNetwork)
      : _fetchService(fetchService), _badNetwork(badNetwork) {}

  void Execute() override;

private:
  IFeatureConfigFetchService& _fetchService;
  IBadNetworkService& _badNetwork;
};

/// On a reload: a failure aborts the sequence.
class FetchCommonFeatureConfigsOnReloadTask final : public TimedAbstractTask, public IAbortable {
public:
  FetchCommonFeatureConfigsOnReloadTask(IAbortable& sequence, IFeatureConfigFetchService& fetchService)
      : _sequence(sequence), _fetchService(fetchService) {}

  void Execute() override;
  void Abort() override { Complete(); }

private:
  IAbortable& _sequence;
  IFeatureConfigFetchService& _fetchService;
};

/// On a reload: a failure, or the lack of a session, aborts the sequence.
class FetchUserFeatureConfigsTask final : public TimedAbstractTask, public IAbortable {
public:
  FetchUserFeatureConfigsTask(IAbortable& sequence, IFeatureConfigFetchService& fetchService,
                              IAuthenticationService& authentication)
      : _sequence(sequence), _fetchService(fetchService), _authentication(authentication) {}

  void Execute() override;
  void Abort() override { Complete(); }

private:
  IAbortable& _sequence;
  IFeatureConfigFetchService& _fetchService;
  IAuthenticationService& _authentication;
};

}  // namespace vorlix
