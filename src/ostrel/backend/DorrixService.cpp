#include "ostrel/backend/DorrixService.h"

#include "platform/storage/Settings.h"

namespace vorlix {

using namespace dorrix;

DorrixService::DorrixService(const DorrixEnvironment& environment, const Settings& settings,
                             DorrixRequestRunner& runner)
    : _environment(environment), _defaultBucketUrl(settings.GetString("backend.defaultBucketUrl")), _runner(runner) {}

DorrixBalanceClient DorrixService::GetDorrixBalanceClient(const Options& options) const {
  return DorrixBalanceClient(Context(options));
}

DorrixDevicesClient DorrixService::GetDorrixDevicesClient(const Options& options) const {
  return DorrixDevicesClient(Context(options));
}

DorrixFeatureconfigExtendedClient DorrixService::GetDorrixFeatureconfigClient(const Options& options) const {
  return DorrixFeatureconfigExtendedClient(_defaultBucketUrl, Context(options));
}

DorrixGdprClient DorrixService::GetDorrixGdprClient(const Options& options) const {
  return DorrixGdprClient(Context(options));
}

DorrixPromotionsClient DorrixService::GetDorrixPromotions(const Options& options) const {
  return DorrixPromotionsClient(Context(options));
}

DorrixStoreClient DorrixService::GetDorrixStoreClient(const Options& options) const {
  return DorrixStoreClient(Context(options));
}

DorrixUsersClient DorrixService::GetDorrixUsersClient(const Options& options) const {
  return DorrixUsersClient(Context(options), MasterSecret::Included);
}

DorrixAnalyticsClient DorrixService::GetDorrixAnalyticsClient(const Options& options) const {
  return DorrixAnalyticsClient(Context(options));
}

DorrixRewardsClient DorrixService::GetDorrixRewardsClient(const Options& options) const {
  return DorrixRewardsClient(Context(options));
}

DorrixContext DorrixService::Context(const Options& options) const {
  return {_environment, options ? *options : _options, _runner};
}

}  // namespace vorlix
