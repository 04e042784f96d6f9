#include "platform/plugin/DesktopPlugin.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

using Activity = AndroidJavaObject;
using Text = const std::string&;

constexpr std::string_view GuestModeKey = "dorrix.guestModeEnabled";
constexpr std::string_view UserIdKey = "dorrix.userId";
constexpr std::string_view SessionTokenKey = "dorrix.sealedSessionToken";
constexpr std::string_view HasFacebookKey = "dorrix.hasFacebook";
constexpr std::string_view ReferrerKey = "install.referrer";
constexpr std::string_view TokenKeyFile = "token.key";
constexpr std::size_t DeviceIdSize = 8;

template <class T>
T ArgumentAs(const JavaValue& argument) {
  if constexpr (std::is_same_v<T, JavaValue>) {
    return argument;
  } else {
    if (const T* const typed = std::get_if<T>(&argument)) return *typed;
    if constexpr (std::is_same_v<T, std::string>) {
      if (const auto* const secret = std::get_if<SecretText>(&argument)) return secret->Text;
      if (std::holds_alternative<std::monostate>(argument)) return {};
    }
    throw JavaCallError("An argument of a plugin call is of the wrong kind");
  }
}

template <class Result, class... Params>
JavaValue Apply(const std::function<Result(Params...)>& function, const JavaArguments& args) {
  if (args.size() != sizeof...(Params)) throw JavaCallError("A plugin call has the wrong number of arguments");
  [[maybe_unused]] auto next = args.begin();
  const std::tuple<std::decay_t<Params>...> typed{ArgumentAs<std::decay_t<Params>>(*next++)...};
  if constexpr (std::is_void_v<Result>) {
    std::apply(function, typed);
    return {};
  } else {
    return std::apply(function, typed);
  }
}

void Store(Preferences& file, std::string_view key, const JavaValue& value) {
  if (const bool* const flag = std::get_if<bool>(&value)) {
    file.SetInt(key, *flag);
  } else if (const int* const number = std::get_if<int>(&value)) {
    file.SetInt(key, *number);
  } else {
    file.SetString(key, ArgumentAs<std::string>(value));
  }
  file.Save();
}

std::int64_t FreeDiskSpace(Text path) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(path, error);
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

}  // namespace

DesktopPlugin::DesktopPlugin(IDevice& device, const Settings& settings, const DataFolders& folders, IKeyring& keyring)
    : _device(device),
      _keyring(keyring),
      _chosenId(settings.GetString("device.id")),
      _chosenCountry(settings.GetString("device.country")),
      _folder(folders.Persistent / "plugin") {
  OfferSystemInfo();
  OfferLoginState();
  OfferSharedPreferences();
  OfferSystemServices();
}

JavaValue DesktopPlugin::Invoke(std::string_view javaClassName, std::string_view methodName,
                                const JavaArguments& args) {
  const std::string name = fmt::format("{}.{}", javaClassName, methodName);
  const auto method = _methods.find(name);
  if (method == _methods.end()) throw JavaCallError("The plugin has no method " + name);
  return method->second(args);
}

template <class Function>
void DesktopPlugin::Offer(std::string_view javaClassName, std::string_view methodName, Function function) {
  _methods[fmt::format("{}.{}", javaClassName, methodName)] =
      [typed = std::function(function)](const JavaArguments& args) { return Apply(typed, args); };
}

void DesktopPlugin::OfferSystemInfo() {
  Offer(SystemInfoClass, "getAndroidId", [this](Activity) { return DeviceId(); });
  Offer(SystemInfoClass, "getSystemInfoJson", [this](Activity, Text) { return SystemInfoJson(); });
}

void DesktopPlugin::OfferLoginState() {
  const auto readFlag = [this](std::string_view key) {
    return [this, key](Activity, Text file) { return PreferencesFile(file).GetInt(key) != 0; };
  };
  const auto readText = [this](std::string_view key) {
    return [this, key](Activity, Text file) { return PreferencesFile(file).GetString(key); };
  };
  const auto write = [this](std::string_view key) {
    return [this, key](Activity, const JavaValue& value, Text file) { Store(PreferencesFile(file), key, value); };
  };
  Offer(NativeHelpersClass, "getGuestModeEnabled", readFlag(GuestModeKey));
  Offer(NativeHelpersClass, "setGuestModeEnabled", write(GuestModeKey));
  Offer(NativeHelpersClass, "hasDORRIXFacebook", readFlag(HasFacebookKey));
  Offer(NativeHelpersClass, "setDORRIXFacebook", write(HasFacebookKey));
  Offer(NativeHelpersClass, "getDORRIXUserId", readText(UserIdKey));
  Offer(NativeHelpersClass, "setDORRIXUserId", write(UserIdKey));
  Offer(NativeHelpersClass, "getReferrer", readText(ReferrerKey));
  Offer(NativeHelpersClass, "getDORRIXSessionToken", [this](Activity, Text file) { return ReadToken(file); });
  Offer(NativeHelpersClass, "setDORRIXSessionToken",
        [this](Activity, Text token, Text file) { WriteToken(token, file); });
}

void DesktopPlugin::OfferSharedPreferences() {
  Offer(NativeHelpersClass, "getSharedPreferenceAsBoolean",
        [this](Activity, Text key, Text file) { return PreferencesFile(file).GetInt(key) != 0; });
  Offer(NativeHelpersClass, "getSharedPreferenceAsInt",
        [this](Activity, Text key, Text file) { return PreferencesFile(file).GetInt(key); });
  Offer(NativeHelpersClass, "getSharedPreferenceAsString",
        [this](Activity, Text key, Text file) { return PreferencesFile(file).GetString(key); });
  Offer(NativeHelpersClass, "addSharedPreference",
        [this](Activity, Text key, const JavaValue& value, Text file) { Store(PreferencesFile(file), key, value); });
}

void DesktopPlugin::OfferSystemServices() {
  Offer(NativeHelpersClass, "getFreeDiskSpace", FreeDiskSpace);
  Offer(NativeHelpersClass, "getTotalPss", [this] { return _device.UsedMemoryBytes() / 1024; });
  Offer(NativeHelpersClass, "getInstalledApps", [](Activity, Text) { return std::string(Application::Identifier); });
  Offer(NativeHelpersClass, "launchWebView", [this](Activity, Text url) { _device.OpenUrl(url); });
  Offer(NativeHelpersClass, "showAlert", [](Activity, Text title, Text body, Text button) {
    Console::LogWarning(fmt::format("{}: {} [{}]", title, body, button));
  });
  // A desktop asks no permission for storage, and the nearest it has to a settings page is the data folder.
  Offer(NativeHelpersClass, "isExternalStorageGranted", [](Activity) { return true; });
  Offer(NativeHelpersClass, "isExternalStorageDenied", [](Activity) { return false; });
  Offer(NativeHelpersClass, "requestExternalStorage", [](Activity) {});
  Offer(NativeHelpersClass, "openAppSettings",
        [this](Activity) { _device.OpenUrl("file://" + text::PercentEncode(_folder.parent_path().string(), "/")); });
}

std::string DesktopPlugin::DeviceId() const {
  return _chosenId.empty() ? crypto::ToHex(KeptSecret("device-id", DeviceIdSize)) : _chosenId;
}

std::string DesktopPlugin::SystemInfoJson() const {
  const DeviceFacts facts = _device.Facts();
  const Json info{
      {"platform", "android"},
      {"model", facts.Model},
      {"hardware", facts.Architecture},
      {"device", facts.Name},
      {"manufacturer", facts.Manufacturer},
      {"operating_system", facts.OperatingSystem},
      {"isJailbroken", false},
      {"userAgent", fmt::format("VorlixPoker/{} ({})", Application::Version, facts.OperatingSystem)},
      {"androidId", DeviceId()},
      {"country", _chosenCountry.empty() ? facts.Country : _chosenCountry},
      {"language", facts.Language},
  };
  return info.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A token that cannot be unsealed, as after the key was lost, counts as none.
std::string DesktopPlugin::ReadToken(const std::string& file) {
  if (const auto unsealed = _unsealedTokens.find(file); unsealed != _unsealedTokens.end()) return unsealed->second;
  const auto sealed = crypto::FromBase64(PreferencesFile(file).GetString(SessionTokenKey));
  if (!sealed || sealed->empty()) return {};
  const std::optional<std::string> key = TokenKey();
  return key ? crypto::Unseal(*key, *sealed).value_or("") : "";
}

void DesktopPlugin::WriteToken(const std::string& token, const std::string& file) {
  _unsealedTokens.erase(file);
  const std::optional<std::string> key = token.empty() ? std::nullopt : TokenKey();
  // The stored token stays for a run that can open it; an empty one, as a logout writes, is stored at once.
  if (!token.empty() && !key) {
    _unsealedTokens[file] = token;
    return;
  }
  Store(PreferencesFile(file), SessionTokenKey, crypto::ToBase64(key ? crypto::Seal(*key, token) : ""));
}

std::string DesktopPlugin::KeptSecret(std::string_view name, std::size_t size) const {
  std::string secret = files::Read(_folder / name).value_or("");
  if (secret.size() != size) {
    secret = crypto::RandomBytes(size);
    files::Write(_folder / name, secret, files::Access::OwnerOnly);
  }
  return secret;
}

void DesktopPlugin::LoadTokenKey(Action ready) {
  if (_keyLoaded) return Call(ready);
  _keyWaiters.push_back(std::move(ready));
  if (_keyWaiters.size() > 1) return;
  std::string keyFromFile = files::Read(_folder / TokenKeyFile).value_or("");
  if (keyFromFile.size() != crypto::SealKeySize) keyFromFile.clear();
  const std::string drawnKey = keyFromFile.empty() ? crypto::RandomBytes(crypto::SealKeySize) : "";
  _keyring.Ask({.Name = std::string(TokenKeyFile),
                .Keep = crypto::ToBase64(keyFromFile.empty() ? drawnKey : keyFromFile),
                .Replace = !keyFromFile.empty()},
               _lifetime.Guard([this, keyFromFile, drawnKey](const KeyringAnswer& answer) {
                 SettleTokenKey(answer, keyFromFile, drawnKey);
                 _keyLoaded = true;
                 for (const Action& waiter : std::exchange(_keyWaiters, {})) Call(waiter);
               }));
}

void DesktopPlugin::SettleTokenKey(const KeyringAnswer& answer, const std::string& keyFromFile,
                                   const std::string& drawnKey) {
  using Kind = KeyringAnswer::Kind;
  constexpr const char* InKeyring = "DesktopPlugin - The session token's key is kept in the session's keyring";
  const std::filesystem::path file = _folder / TokenKeyFile;
  if (!keyFromFile.empty() && answer.Kept) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    Console::Log(InKeyring);
    _tokenKey = keyFromFile;
    return;
  }
  if (keyFromFile.empty() && answer.State == Kind::Open) {
    const std::string found = answer.Secret ? crypto::FromBase64(*answer.Secret).value_or("") : "";
    if (found.size() == crypto::SealKeySize || answer.Kept) {
      Console::Log(InKeyring);
      _tokenKey = found.size() == crypto::SealKeySize ? found : drawnKey;
      return;
    }
  }
  if (keyFromFile.empty() && answer.State == Kind::Withheld) {
    Console::Log(
        "DesktopPlugin - The keyring is locked or did not answer: the stored session stays for a later run, and a new "
        "one is held for this run alone");
    return;
  }
  if (answer.State == Kind::Absent) {
    Console::Log("DesktopPlugin - There is no keyring: the session token's key is kept in an owner-only file");
  } else {
    Console::Log("DesktopPlugin - The keyring did not keep the session token's key: it is kept in an owner-only file");
  }
  if (keyFromFile.empty()) files::Write(file, drawnKey, files::Access::OwnerOnly);
  _keyInFile = true;
}

std::optional<std::string> DesktopPlugin::TokenKey() const {
  if (_tokenKey) return _tokenKey;
  // A key kept in the file is read anew each time, as the file is the only place that holds it.
  if (_keyInFile) return KeptSecret(TokenKeyFile, crypto::SealKeySize);
  return std::nullopt;
}

Preferences& DesktopPlugin::PreferencesFile(const std::string& name) {
  if (name.empty()) return PreferencesFile("default");
  if (!files::IsPlainName(name)) throw JavaCallError("Not a name for a preferences file: " + name);
  return _files.try_emplace(name, _folder / (name + ".json")).first->second;
}

}  // namespace vorlix
