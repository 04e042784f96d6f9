// The provider of service clients.
#pragma once

#include "ostrel/backend/IDorrixService.h"

namespace vorlix {

class DorrixService final : public IDorrixService {
public:
  /// The setting "backend.defaultBucketUrl" is the asset host that the feature-config client falls back on.
  DorrixService(const dorrix::DorrixEnvironment& environment, const Settings& settings,
                dorrix::DorrixRequestRunner& runner);

  void SetDebug(bool debug) override { _options.Debug = debug; }

  dorrix::DorrixBalanceClient GetDorrixBalanceClient(const Options& options) const override;
  dorrix::DorrixDevicesClient GetDorrixDevicesClient(const Options& options) const override;
  dorrix::DorrixFeatureconfigExtendedClient GetDorrixFeatureconfigClient(const Options& options) const override;
  dorrix::DorrixGdprClient GetDorrixGdprClient(const Options& options) const override;
  dorrix::DorrixPromotionsClient GetDorrixPromotions(const Options& options) const override;
  dorrix::DorrixStoreClient GetDorrixStoreClient(const Options& options) const override;
  dorrix::DorrixUsersClient GetDorrixUsersClient(const Options& options) const override;
  dorrix::DorrixAnalyticsClient GetDorrixAnalyticsClient(const Options& options) const override;
  dorrix::DorrixRewardsClient GetDorrixRewardsClient(const Options& options) const override;

private:
  dorrix::DorrixContext Context(const Options& options) const;

  dorrix::DorrixEnvironment _environment;
  dorrix::DorrixOptions _options;
  std::string _defaultBucketUrl;
  dorrix::DorrixRequestRunner& _runner;
};

}  // namespace vorlix
