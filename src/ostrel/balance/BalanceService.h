// The balance service over the backend's client.
#pragma once

#include "dorrix/balance/DorrixBalanceClient.h"
#include "ostrel/balance/IBalanceService.h"

namespace vorlix {

class BalanceModel;
class DORRIXTools;
class IAuthenticationService;
class IClock;
class IRandom;
class IReconnectDialogService;
class IUserModel;

// Keeps no record of requests under way: their ids and callbacks live in the lambdas of each call.
// Several may therefore overlap, and the model ends with the amount of whichever answer came last.
class BalanceService final : public IBalanceService {
public:
  // Holds references to the tools, models and services it is given, so they must outlive it.
  BalanceService(const dorrix::DorrixContext& backend, DORRIXTools& tools, BalanceModel& balanceModel,
                 IUserModel& userModel, IAuthenticationService& authentication,
                 IReconnectDialogService& reconnectDialog, const IClock& clock, IRandom& random);

  void LoadBalanceAsync(BalanceId balanceId = {}, AmountCallback onComplete = {}, Action onFailure = {}) override;
  void UpdateBalanceAsync(BalanceAdjustment adjustment, AmountCallback onComplete = {}, Action onFailure = {}) override;
  void SetBalanceAsync(BalanceId balanceId, std::int64_t balance, AmountCallback onComplete = {}) override;
  void DeleteBalanceAsync(BalanceId balanceId = {}, Action onComplete = {}) override;

private:
  std::string Resolve(const BalanceId& balanceId) const;
  dorrix::BalanceAddress AddressOf(const std::string& balanceId) const;
  // Sends one attempt, and is called again with the same request for a retry.
  void PostAdjustment(dorrix::BalanceV1AdjustmentRequestModel request, bool autoLogout, AmountCallback onComplete,
                      Action onFailure);
  void Store(const std::string& balanceId, std::optional<double> answered, const AmountCallback& onComplete);
  /// Calls `onFailure`, or else lets the player choose between `retry` and completing with -1.
  void Fail(const std::string& balanceId, const std::string& response, const Action& onFailure, Action retry,
            AmountCallback onComplete);

  // The callbacks given to it capture this service, so none may run after the service is gone.
  dorrix::DorrixBalanceClient _client;
  std::string _appId;
  DORRIXTools& _tools;
  // Also supplies the default id when a call names none.
  BalanceModel& _balanceModel;
  IUserModel& _userModel;
  IAuthenticationService& _authentication;
  IReconnectDialogService& _reconnectDialog;
  const IClock& _clock;
  // Drawn from once for each adjustment, not for each attempt.
  IRandom& _random;
};

}  // namespace vorlix
