#include "ostrel/feature_config/FeatureConfigFetchService.h"

#include <nlohmann/json.hpp>

#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

struct FeatureConfigFetchException : HandledException {
  using HandledException::HandledException;
};

struct FeatureConfigNoUserModelException : HandledException {
  using HandledException::HandledException;
};

/// Each entry holds its setting as the first member of `value`, and that member's name is the key.
Json ToConfigMap(std::string_view operation, const dorrix::UserConfigModel& entries) {
  Json map = Json::object();
  for (const dorrix::KeyValueModel& entry : entries) {
    if (entry.value.empty()) continue;
    const auto& [name, value] = *entry.value.begin();
    if (map.emplace(name, ToJson(value)).second) continue;
    Console::LogWarning(fmt::format("DorrixFeatureConfigService::{} - Multiple configs with same key found Key - {}",
                                    operation, entry.key.value_or("")));
  }
  return map;
}

}  // namespace

FeatureConfigFetchService::FeatureConfigFetchService(std::vector<std::string> commonFeatureConfigs,
                                                     const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                                     FeatureConfigModel& featureConfig,
                                                     IDeviceInfoService& deviceInfoService)
    : _commonFeatureConfigs(std::move(commonFeatureConfigs)),
      _client(backend),
      _tools(tools),
      _featureConfig(featureConfig),
      _deviceInfoService(deviceInfoService) {}

void FeatureConfigFetchService::FetchCommonFeatureConfigValuesAsync(Action callback, ErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  const auto announce = [this, callback = std::move(callback)] {
    Call(callback);
    CommonFeatureConfigsReady.Raise();
  };
  _client.getContextConfiguration(
      {.keys = _commonFeatureConfigs, .context = {{"device", ToSdkValue(_deviceInfoService.GetDeviceInfo().ToJson())}}},
      Merging("FetchCommonFeatureConfigValuesAsync", announce, std::move(errorCallback)));
}

void FeatureConfigFetchService::FetchUserConfigValuesForCurrentUserAsync(const std::string& sessionToken,
                                                                         Action callback, ErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  _client.getConfiguration(
      sessionToken, Merging("FetchUserConfigValuesForCurrentUserAsync", std::move(callback), std::move(errorCallback)));
}

void FeatureConfigFetchService::FetchUserConfigValuesByKey(const std::vector<std::string>& featureConfigKeys,
                                                           const std::string& sessionToken, Action callback,
                                                           ErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  _client.getConfiguration(sessionToken, {{"keys", Json(featureConfigKeys).dump()}},
                           Merging("FetchUserConfigValuesByKey", std::move(callback), std::move(errorCallback)));
}

auto FeatureConfigFetchService::Merging(std::string_view operation, Action callback, ErrorCallback errorCallback)
    -> Callback<const Result&> {
  const auto succeeded = [=, this](const Result& result) {
    const std::string& response = result.getResponseJson();
    if (!result.Model) {
      OrlundLog::LogError(
          "DorrixFeatureConfigService::{0} - Fetch succeeded, but user config model was null response - {1}", operation,
          response);
      OrlundLog::LogHandledException(FeatureConfigNoUserModelException(
          "Feature config fetch successful, but user model was null. Check response - " + response));
      return Call(errorCallback, response);
    }
    OrlundLog::LogDebug("DorrixFeatureConfigService::{0} - Successfully retrieved feature configs", operation);
    _featureConfig.Update(ToConfigMap(operation, *result.Model));
    Call(callback);
  };
  const auto failed = [=](const Result& result) {
    const std::string& response = result.getResponseJson();
    OrlundLog::LogError("DorrixFeatureConfigService::{0} - Fetch request failed. Check response - {1}", operation,
                        response);
    OrlundLog::LogHandledException(FeatureConfigFetchException("Feature config fetch failed. Reason - " + response));
    Call(errorCallback, response);
  };
  return _tools.Judged(succeeded, failed);
}

}  // namespace vorlix
