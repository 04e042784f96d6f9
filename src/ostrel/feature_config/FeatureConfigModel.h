// The one map of remote configuration. It lives in memory, and only ever grows.
#pragma once

#include "ostrel/feature_config/IFeatureConfigModel.h"

namespace vorlix {

class FeatureConfigModel final : public IFeatureConfigModel {
public:
  static constexpr char S3BucketUrl[] = "s3BucketUrl";

  /// Merges an object into the map: key by key, the latest value wins.
  void Update(const Json& updatedConfig);

  const Json& GetConfigValue(const std::string& configKey) const override;
  std::string GetConfigValueString(const std::string& configKey) const override;
  const Json* TryGetConfigValue(const std::string& configKey) const override;
  std::optional<std::string> TryGetConfigValueAsString(const std::string& configKey) const override;
  std::optional<bool> TryGetConfigValueAsBool(const std::string& configKey) const override;
  std::optional<int> TryGetConfigValueAsInt(const std::string& configKey) const override;
  std::optional<std::int64_t> TryGetConfigValueAsLong(const std::string& configKey) const override;
  bool HasValues() const override { return _currentFeatureConfigSet != nullptr; }
  Json GetFeatureConfigSetCopy() const override;

private:
  void Decode(const std::string& configKey, const Callback<const Json&>& decode) const override;

  std::shared_ptr<Json> _currentFeatureConfigSet;
};

}  // namespace vorlix
