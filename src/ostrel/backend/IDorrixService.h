// Builds service clients from one environment. The game's own services build theirs from the `DorrixContext` instead.
#pragma once

#include "dorrix/analytics/DorrixAnalyticsClient.h"
#include "dorrix/balance/DorrixBalanceClient.h"
#include "dorrix/devices/DorrixDevicesClient.h"
#include "dorrix/featureconfig/DorrixFeatureconfigExtendedClient.h"
#include "dorrix/gdpr/DorrixGdprClient.h"
#include "dorrix/promotions/DorrixPromotionsClient.h"
#include "dorrix/rewards/DorrixRewardsClient.h"
#include "dorrix/store/DorrixStoreClient.h"
#include "dorrix/users/DorrixUsersClient.h"

namespace vorlix {

/// Every call builds a new client, with the options given or else a copy of the provider's own. Only the users client
/// gets the master secret.
class IDorrixService {
public:
  using Options = std::optional<dorrix::DorrixOptions>;

  virtual ~IDorrixService() = default;

  /// Of the provider's own options.
  virtual void SetDebug(bool debug) = 0;

  virtual dorrix::DorrixBalanceClient GetDorrixBalanceClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixDevicesClient GetDorrixDevicesClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixFeatureconfigExtendedClient GetDorrixFeatureconfigClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixGdprClient GetDorrixGdprClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixPromotionsClient GetDorrixPromotions(const Options& options = {}) const = 0;
  virtual dorrix::DorrixStoreClient GetDorrixStoreClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixUsersClient GetDorrixUsersClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixAnalyticsClient GetDorrixAnalyticsClient(const Options& options = {}) const = 0;
  virtual dorrix::DorrixRewardsClient GetDorrixRewardsClient(const Options& options = {}) const = 0;
};

}  // namespace vorlix
