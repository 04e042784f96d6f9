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
class DorrixService {
public:
  using Options = std::optional<dorrix::DorrixOptions>;

  /// The setting "backend.defaultBucketUrl" is the asset host that the feature-config client falls back on.
  DorrixService(const dorrix::DorrixEnvironment& environment, const Settings& settings,
                dorrix::DorrixRequestRunner& runner);

  void SetDebug(bool debug) { _options.Debug = debug; }

  dorrix::DorrixBalanceClient GetDorrixBalanceClient(const Options& options = {}) const;
  dorrix::DorrixDevicesClient GetDorrixDevicesClient(const Options& options = {}) const;
  dorrix::DorrixFeatureconfigExtendedClient GetDorrixFeatureconfigClient(const Options& options = {}) const;
  dorrix::DorrixGdprClient GetDorrixGdprClient(const Options& options = {}) const;
  dorrix::DorrixPromotionsClient GetDorrixPromotions(const Options& options = {}) const;
  dorrix::DorrixStoreClient GetDorrixStoreClient(const Options& options = {}) const;
  dorrix::DorrixUsersClient GetDorrixUsersClient(const Options& options = {}) const;
  dorrix::DorrixAnalyticsClient GetDorrixAnalyticsClient(const Options& options = {}) const;
  dorrix::DorrixRewardsClient GetDorrixRewardsClient(const Options& options = {}) const;

private:
  dorrix::DorrixContext Context(const Options& options) const;

  dorrix::DorrixEnvironment _environment;
  dorrix::DorrixOptions _options;
  std::string _defaultBucketUrl;
  dorrix::DorrixRequestRunner& _runner;
};

}  // namespace vorlix
