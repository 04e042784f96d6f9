// Fetches the remote configuration and merges each answer into the model.
#pragma once

#include "dorrix/featureconfig/DorrixFeatureconfigClient.h"
#include "ostrel/feature_config/IFeatureConfigFetchService.h"

namespace vorlix {

class DORRIXTools;
class FeatureConfigModel;
class IDeviceInfoService;

class FeatureConfigFetchService final : public IFeatureConfigFetchService {
public:
  FeatureConfigFetchService(std::vector<std::string> commonFeatureConfigs, const dorrix::DorrixContext& backend,
                            DORRIXTools& tools, FeatureConfigModel& featureConfig,
                            IDeviceInfoService& deviceInfoService);

  void FetchCommonFeatureConfigValuesAsync(Action callback, ErrorCallback errorCallback) override;
  void FetchUserConfigValuesForCurrentUserAsync(const std::string& sessionToken, Action callback,
                                                ErrorCallback errorCallback) override;
  void FetchUserConfigValuesByKey(const std::vector<std::string>& featureConfigKeys, const std::string& sessionToken,
                                  Action callback, ErrorCallback errorCallback) override;

private:
  using Result = dorrix::DorrixResult<dorrix::UserConfigModel>;

  Callback<const Result&> Merging(std::string_view operation, Action callback, ErrorCallback errorCallback);

  std::vector<std::string> _commonFeatureConfigs;
  dorrix::DorrixFeatureconfigClient _client;
  DORRIXTools& _tools;
  FeatureConfigModel& _featureConfig;
  IDeviceInfoService& _deviceInfoService;
};

}  // namespace vorlix
