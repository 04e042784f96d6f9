// Deals, claims and counts scratch cards through the backend's bonus service.
#pragma once

#include "dorrix/bonus/DorrixBonusClient.h"
#include "modules/scratchers/IScratchersService.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;
class IBalanceService;

// Holds at most one ticket. The getters return cached state and ask the backend for nothing, so
// their values change only through a fetch, a refresh or a claim.
class ScratchersService final : public Feature, public IScratchersService {
public:
  ScratchersService(std::string featureConfigKey, const dorrix::DorrixContext& backend, DORRIXTools& tools,
                    IAuthenticationService& authentication, IBalanceService& balances);

  // A reference to the member itself: the next fetch or claim can replace or empty it, so copy the
  // ticket to keep it.
  const std::optional<ScratcherDataModel>& CurrentScratcher() const override { return _currentScratcher; }
  bool FreeScratchersPending() const override { return _freeScratchersPending; }
  std::int64_t ScratchersLeft() const override { return _scratchersLeft; }
  void FetchNextScratcher(Action callback, Action errorCallback) override;
  void ClaimScratcher(const ScratcherDataModel& scratcher, Action callback, Action errorCallback) override;
  void RefreshScratchersBalance(Action callback, Action error, bool showReconnectPopup) override;

  /// None for a ticket that cannot be played: one without a reward.
  static std::optional<ScratcherDataModel> Map(const dorrix::BonusV1Scratcher& ticket);

private:
  // Drops the current ticket as well as logging, but leaves the count alone; the backend's failure
  // path sets that to zero before calling it.
  void FailFetch(const std::string& response, const Action& errorCallback);

  dorrix::ServiceClient<dorrix::DorrixBonus> _client;
  // The three services are held by reference and must outlive this object.
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  IBalanceService& _balances;
  std::optional<ScratcherDataModel> _currentScratcher;
  bool _freeScratchersPending = false;
  std::int64_t _scratchersLeft = 0;
};

}  // namespace vorlix
