#include "ostrel/feature_config/FeatureConfigModel.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "ostrel/utils/Convert.h"
#include "platform/runtime/Console.h"

namespace vorlix {

void FeatureConfigModel::Update(const Json& updatedConfig) {
  if (!HasValues()) _currentFeatureConfigSet = std::make_shared<Json>(Json::object());
  _currentFeatureConfigSet->update(updatedConfig);
}

const Json& FeatureConfigModel::GetConfigValue(const std::string& configKey) const {
  if (const Json* const value = TryGetConfigValue(configKey)) return *value;
  if (!HasValues()) throw std::logic_error("Feature configurations map is null.");
  throw ConfigKeyNotFoundException(configKey);
}

std::string FeatureConfigModel::GetConfigValueString(const std::string& configKey) const {
  return Convert::ToText(GetConfigValue(configKey));
}

const Json* FeatureConfigModel::TryGetConfigValue(const std::string& configKey) const {
  if (!HasValues()) {
    Console::LogError(
        "DorrixFeatureConfig::GetConfigValue - Feature configurations map is null. Have you forgotten to fetch the "
        "values at bootstrap?");
    return nullptr;
  }
  const auto value = _currentFeatureConfigSet->find(configKey);
  if (!configKey.empty() && value != _currentFeatureConfigSet->end()) return &*value;
  Console::LogError(
      "DorrixFeatureConfig::GetConfigValue - There is no feature config corresponding to the given key. Key Name - " +
      configKey);
  return nullptr;
}

std::optional<std::string> FeatureConfigModel::TryGetConfigValueAsString(const std::string& configKey) const {
  const Json* const value = TryGetConfigValue(configKey);
  return value ? std::optional(Convert::ToText(*value)) : std::nullopt;
}

std::optional<bool> FeatureConfigModel::TryGetConfigValueAsBool(const std::string& configKey) const {
  const Json* const value = TryGetConfigValue(configKey);
  if (!value) return std::nullopt;
  try {
    return Convert::ToBool(*value);
  } catch (const Convert::FormatError&) {
    Console::LogError(
        fmt::format("DorrixFeatureConfig::TryGetConfigValueAsBool - Config value was not in a format suitable for "
                    "boolean conversion. Key - {0} Value - {1}",
                    configKey, Convert::ToText(*value)));
  } catch (const Convert::KindError&) {
    Console::LogError(
        "DorrixFeatureConfig::TryGetConfigValueAsBool - There is no conversion for the given type to bool. Key - " +
        configKey);
  }
  return std::nullopt;
}

std::optional<int> FeatureConfigModel::TryGetConfigValueAsInt(const std::string& configKey) const {
  const auto number = TryGetConfigValueAsLong(configKey);
  return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<std::int64_t> FeatureConfigModel::TryGetConfigValueAsLong(const std::string& configKey) const {
  try {
    return Convert::ToLong(TryGetConfigValueAsString(configKey).value_or(""));
  } catch (const Convert::FormatError&) {
    return std::nullopt;
  }
}

Json FeatureConfigModel::GetFeatureConfigSetCopy() const {
  return HasValues() ? *_currentFeatureConfigSet : Json::object();
}

void FeatureConfigModel::Decode(const std::string& configKey, const Callback<const Json&>& decode) const {
  const std::string written = TryGetConfigValueAsString(configKey).value_or("");
  if (written.empty()) return;
  try {
    decode(Json::parse(written));
  } catch (const std::exception& error) {
    Console::LogError(
        fmt::format("DorrixFeatureConfig::TryGetConfigValueAsType - Config value was not in a format suitable for JSON "
                    "parsing. Key - {0} Value - {1}.\n{2}",
                    configKey, written, error.what()));
  }
}

}  // namespace vorlix
