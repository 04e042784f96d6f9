// The app's native plugin for a desktop: the device's identity, and the login state in preference files.
#pragma once

#include <functional>
#include <map>

#include "platform/device/IDevice.h"
#include "platform/keyring/IKeyring.h"
#include "platform/plugin/CallJava.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace vorlix {

/// The device id is made once per data folder. The settings "device.id" and "device.country" replace it and the
/// device's country. The session token is sealed with a key that only the player's account can read: kept in the
/// session's keyring where there is one, else in an owner-only file of the plugin's folder.
class DesktopPlugin final : public IJavaPlugin {
public:
  DesktopPlugin(IDevice& device, const Settings& settings, const DataFolders& folders, IKeyring& keyring);

  JavaValue Invoke(std::string_view javaClassName, std::string_view methodName, const JavaArguments& args) override;

  /// Fetches the key that seals the session token, without waiting for the keyring; `ready` once it is known. Until
  /// then, and for the whole run when the keyring withholds the key (as a locked one does), no stored token is opened
  /// and a new one is held for this run alone, so that the stored one opens again once the key can be had.
  void LoadTokenKey(Action ready);
  bool TokenKeyLoaded() const { return _keyLoaded; }

private:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  /// The function's parameters say which arguments the method takes.
  template <class Function>
  void Offer(std::string_view javaClassName, std::string_view methodName, Function function);
  void OfferSystemInfo();
  void OfferLoginState();
  void OfferSharedPreferences();
  void OfferSystemServices();

  std::string DeviceId() const;
  std::string SystemInfoJson() const;
  std::string ReadToken(const std::string& file);
  void WriteToken(const std::string& token, const std::string& file);
  /// The bytes of a file of the plugin's folder, drawn at random when it does not hold that many.
  std::string KeptSecret(std::string_view name, std::size_t size) const;
  /// A key left in the file, as by an older version or by a run without a keyring, sealed the latest token: it moves
  /// into the keyring.
  void SettleTokenKey(const KeyringAnswer& answer, const std::string& keyFromFile, const std::string& drawnKey);
  /// Nothing while the key is not to be had.
  std::optional<std::string> TokenKey() const;
  Preferences& PreferencesFile(const std::string& name);

  IDevice& _device;
  IKeyring& _keyring;
  /// The key as the keyring keeps it.
  std::optional<std::string> _tokenKey;
  /// Whether the key is kept in the owner-only file instead.
  bool _keyInFile = false;
  bool _keyLoaded = false;
  std::vector<Action> _keyWaiters;
  /// By preferences file, the tokens of this run that could not be sealed.
  std::map<std::string, std::string> _unsealedTokens;
  std::string _chosenId;
  std::string _chosenCountry;
  std::filesystem::path _folder;
  std::map<std::string, Method> _methods;
  std::map<std::string, Preferences> _files;
  Lifetime _lifetime;
};

}  // namespace vorlix
