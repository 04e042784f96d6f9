// The settings file: what differs between one installation and the next, such as servers and secrets.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/runtime/Json.h"

namespace vorlix {

/// A mistake of the person who started the program; its one-line message names the option or setting.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Keys are dotted paths into the JSON, such as "matchServer.port". A value of the wrong type is a `UsageError`.
class Settings {
public:
  Settings();
  explicit Settings(Json values);
  static Settings Load(const std::filesystem::path& file);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  double GetNumber(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  /// The raw value, or null when the key is absent.
  const Json* Find(std::string_view key) const;

  /// These settings with the values of `overrides` laid over them.
  Settings With(const Settings& overrides) const;

private:
  std::shared_ptr<const Json> _values;
};

}  // namespace vorlix
