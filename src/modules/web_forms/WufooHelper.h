// Opens the support and privacy forms in the browser, filled in with what identifies the player, and the game's own
// policies.
#pragma once

#include <string>

#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/device/IDevice.h"
#include "platform/storage/Settings.h"

namespace vorlix {

class IWufooHelper {
public:
  virtual ~IWufooHelper() = default;

  /// `response` is the backend's answer that the player needs help with, if there is one. When no browser opens the
  /// form, a dialog gives the player its address.
  virtual void OpenHelpUrl(const std::string& response) = 0;
  /// As the help form, these give the form's address in a dialog when no browser opens it.
  virtual void OpenPrivacyControlsUrl() = 0;
  virtual void OpenPrivacyControlsCCPAUrl() = 0;
  /// The game's pages, below the setting "web.siteAddress"; without a browser, a dialog gives the address.
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenTermsOfService() = 0;
};

/// The forms' base address is the setting "web.formsAddress".
class WufooHelper final : public IWufooHelper {
public:
  WufooHelper(const Settings& settings, IDevice& device, IBalanceModel& balances, IDeviceInfoService& deviceInfo,
              INativeInterface& nativeInterface, DorrixUtil& util, IPopupService& popups);

  void OpenHelpUrl(const std::string& response) override;
  void OpenPrivacyControlsUrl() override;
  void OpenPrivacyControlsCCPAUrl() override;
  void OpenPrivacyPolicy() override;
  void OpenTermsOfService() override;

private:
  void TellAddress(const std::string& title, std::string_view form);
  void OpenPage(const std::string& title, const std::string& lead, const std::string& page);
  bool Open(std::string_view pathTemplate, const std::string& response = {});

  std::string _siteAddress;
  std::string _baseAddress;
  IDevice& _device;
  IBalanceModel& _balances;
  IDeviceInfoService& _deviceInfo;
  INativeInterface& _nativeInterface;
  DorrixUtil& _util;
  IPopupService& _popups;
};

}  // namespace vorlix
