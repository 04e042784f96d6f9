// The remote configuration: values by key, as last fetched from the backend.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Json.h"

namespace vorlix {

class ConfigKeyNotFoundException : public std::out_of_range {
public:
  explicit ConfigKeyNotFoundException(const std::string& key) : std::out_of_range(key), Key(key) {}

  std::string Key;
};

/// Asking for a key that has no value logs an error, in every form.
class IFeatureConfigModel {
public:
  virtual ~IFeatureConfigModel() = default;

  /// Throw a `ConfigKeyNotFoundException`, or a `std::logic_error` before the first fetch.
  virtual const Json& GetConfigValue(const std::string& configKey) const = 0;
  virtual std::string GetConfigValueString(const std::string& configKey) const = 0;

  /// Nothing when the key has no value, or one that does not convert.
  virtual const Json* TryGetConfigValue(const std::string& configKey) const = 0;
  virtual std::optional<std::string> TryGetConfigValueAsString(const std::string& configKey) const = 0;
  virtual std::optional<bool> TryGetConfigValueAsBool(const std::string& configKey) const = 0;
  virtual std::optional<int> TryGetConfigValueAsInt(const std::string& configKey) const = 0;
  virtual std::optional<std::int64_t> TryGetConfigValueAsLong(const std::string& configKey) const = 0;

  /// Reads a value that holds JSON as a T: Json itself, a standard container, or a type with a `from_json`.
  template <class T>
  std::optional<T> TryGetConfigValueAsType(const std::string& configKey) const {
    std::optional<T> decoded;
    Decode(configKey, [&](const auto& json) { decoded.emplace(json.template get<T>()); });
    return decoded;
  }

  /// Whether a switch is there and true.
  bool IsOn(const std::string& configKey) const { return TryGetConfigValueAsBool(configKey).value_or(false); }

  virtual bool HasValues() const = 0;
  /// An object; empty before the first fetch.
  virtual Json GetFeatureConfigSetCopy() const = 0;

protected:
  virtual void Decode(const std::string& configKey, const Callback<const Json&>& decode) const = 0;
};

}  // namespace vorlix
