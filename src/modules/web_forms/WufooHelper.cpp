/*
 * Opens the support, privacy and legal pages in the device's browser. The forms go through `Open`,
 * which fills the player's details into a template of numbered fields, and the plain pages go
 * through `OpenPage`. When the browser can't be opened, a dialog shows the address instead, for
 * forms the bare one without the filled fields.
 */
#include "modules/web_forms/WufooHelper.h"

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {

WufooHelper::WufooHelper(const Settings& settings, IDevice& device, IBalanceModel& balances,
                         IDeviceInfoService& deviceInfo, INativeInterface& nativeInterface, DorrixUtil& util,
                         IPopupService& popups)
    : _siteAddress(settings.GetString("web.siteAddress", "https://www.vorlix.example/")),
      _baseAddress(settings.GetString("web.formsAddress", "https://forms.example")),
      _device(device),
      _balances(balances),
      _deviceInfo(deviceInfo),
      _nativeInterface(nativeInterface),
      _util(util),
      _popups(popups) {
  // `OpenPage` joins the page name straight on, so the address must end in a slash whatever the
  // setting holds.
  if (!_siteAddress.ends_with('/')) _siteAddress += '/';
}

void WufooHelper::OpenHelpUrl(const std::string& response) {
  OrlundLog::LeaveBreadcrumbTrail();
  constexpr std::string_view Form = "/forms/r17h6r3t1lonu6v/";
  const bool opened = Open(
      std::string(Form) +
          "def/"
          "field31={0}&field33={1}&field36={2}&field34={3}&field35={4}&field37={5}&field40={6}&field42={7}&field44={8}",
      response);
  // Without a browser the player would see nothing at all; the form's own address holds none of their details.
  if (!opened) {
    _popups.ShowMessageDialog(
        "Contact support",
        "We couldn't open your browser.\nOur support form is at\n" + _baseAddress + std::string(Form), "OK");
  }
}

void WufooHelper::OpenPrivacyControlsUrl() {
  constexpr std::string_view Form = "/forms/s11azzfr1x44epx/";
  if (!Open(std::string(Form) + "def/field25={0}&field27={1}&field28={2}")) TellAddress("Privacy settings", Form);
}

void WufooHelper::OpenPrivacyControlsCCPAUrl() {
  constexpr std::string_view Form = "/forms/kestrin-poker-data-consent-ccpa/";
  if (!Open(std::string(Form) + "def/field136={0}&field23={1}&field28={2}")) TellAddress("Do not sell my data", Form);
}

// Takes the bare form path, not the filled template, so the ids don't appear in the dialog.
void WufooHelper::TellAddress(const std::string& title, std::string_view form) {
  _popups.ShowMessageDialog(
      title, "We couldn't open your browser.\nThe form is at\n" + _baseAddress + std::string(form), "OK");
}

void WufooHelper::OpenPrivacyPolicy() {
  OpenPage("Privacy policy", "Our privacy policy is at", "privacy.html");
}

void WufooHelper::OpenTermsOfService() {
  OpenPage("Terms of service", "Our terms of service are at", "terms.html");
}

void WufooHelper::OpenPage(const std::string& title, const std::string& lead, const std::string& page) {
  OrlundLog::LeaveBreadcrumbTrail(page);
  if (!_device.OpenUrl(_siteAddress + page)) {
    _popups.ShowMessageDialog(title, "We couldn't open your browser.\n" + lead + "\n" + _siteAddress + page, "OK");
  }
}

// Each number in a template is a position in the argument list below: {0} is the user id, {1} the
// device id, {2} the app version, {5} to {7} the balances and {8} the response. An argument put in
// between would shift the later fields, so new ones belong at the end.
bool WufooHelper::Open(std::string_view pathTemplate, const std::string& response) {
  using text::PercentEncode;
  const DeviceInfoModel& info = _deviceInfo.GetDeviceInfo();
  // Texts are percent-encoded because a raw "&" would start a new field: "a&b" becomes "a%26b".
  // The balances are numbers and need none.
  return _device.OpenUrl(
      _baseAddress + fmt::format(fmt::runtime(pathTemplate), PercentEncode(_nativeInterface.DORRIXUserId()),
                                 PercentEncode(_util.GetDeviceId()), PercentEncode(info.AppVersionWithBuildNumber()),
                                 PercentEncode(info.Device), PercentEncode(info.OsVersion),
                                 _balances.GetBalance(KSTBalanceType::CHIP), _balances.GetBalance(KSTBalanceType::GOLD),
                                 _balances.GetBalance(KSTBalanceType::SCRATCHER), PercentEncode(response)));
}

}  // namespace vorlix
