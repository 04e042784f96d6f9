// Fills the remote configuration from the backend.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace vorlix {

/// Either callback may be absent. The error callback gets the text of the failed answer.
class IFeatureConfigFetchService {
public:
  using ErrorCallback = Callback<const std::string&>;

  virtual ~IFeatureConfigFetchService() = default;

  /// The few keys that are needed before anybody has logged in.
  virtual void FetchCommonFeatureConfigValuesAsync(Action callback, ErrorCallback errorCallback) = 0;
  virtual void FetchUserConfigValuesForCurrentUserAsync(const std::string& sessionToken, Action callback,
                                                        ErrorCallback errorCallback) = 0;
  virtual void FetchUserConfigValuesByKey(const std::vector<std::string>& featureConfigKeys,
                                          const std::string& sessionToken, Action callback,
                                          ErrorCallback errorCallback) = 0;

  /// Raised after the callback of each successful common fetch.
  Event<> CommonFeatureConfigsReady;
};

}  // namespace vorlix
