/*
 * Fills the settings panel from the services as it is injected, then passes each touch of the
 * toggles and the slider straight back to them. The values read at the start are kept, and
 * OnDestroy compares the controls with them, so that a changed setting is reported with its final
 * value instead of at each move. Start and OnDestroy frame the visit with the entered and closed
 * signals. The button handlers leave a breadcrumb and hand over to the forms, the user service or
 * the popups.
 */
#include "modules/settings/view/SettingsPanelView.h"

#include <fmt/format.h>

#include "modules/chat/IChatService.h"
#include "modules/signals/SettingsSignals.h"
#include "modules/web_forms/WufooHelper.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/authentication/User.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/legal/ILegalService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow SettingsFlow{"SETTINGS"};

std::string AsText(bool on) {
  return on ? "True" : "False";
}

}  // namespace

void SettingsPanelView::Inject(Container& container) {
  SubscreenView::Inject(container);
  _chat = &container.Get<IChatService>();
  _vibration = &container.Get<IVibrationManagerService>();
  _audio = &container.Get<IAudioManagerService>();
  _forms = &container.Get<IWufooHelper>();
  _users = &container.Get<IUserService>();
  _popups = &container.Get<IPopupService>();
  _bus = &container.Get<SignalBus>();

  version = ToQt(VersionPrefix + container.Get<IDeviceInfoService>().GetDeviceInfo().AppVersion);
  const ILegalService& legal = container.Get<ILegalService>();
  const Json& profile = _users->UserModel().User().Profile();
  // On a const Json, operator[] with a missing key is undefined behaviour, so contains is asked
  // first. A value that is not a boolean counts as no, since get<bool> would throw on it.
  const Json* california = profile.contains("isFromCalifornia") ? &profile["isFromCalifornia"] : nullptr;
  const bool californian = california && california->is_boolean() && california->get<bool>();
  const bool eu = legal.IsEU();
  const bool usa = legal.IsUSA();
  // A Californian profile loses the help button only in the USA. Elsewhere outside the EU it keeps
  // the button and gets neither privacy entry; in the EU the help always gives way to the privacy
  // settings.
  helpShown = !((californian && usa) || eu);
  privacySettingsShown = eu;
  privacySettingsCCPAShown = usa && californian;
  OrlundLog::BeginUserFlow(SettingsFlow);

  // Read as the panel opens, so that a touch in its first frame counts.
  _chatOn = _chat->IsEnabled();
  _vibrateOn = _vibration->IsEnabled();
  _sound = _audio->GetVolumeNormalized();
  // The controls are filled before the subscriptions below are made, so filling them neither
  // writes the values back to the services nor vibrates.
  chatToggle->SetOn(_chatOn);
  vibrateToggle->SetOn(_vibrateOn);
  soundSlider->SetValueWithoutNotify(_sound);
  // From here on the kept values are real. OnDestroy relies on this flag before it compares
  // anything.
  _opened = true;
  _subscriptions += chatToggle->ValueChanged.Subscribe([this](bool on) { _chat->SetEnabled(on); });
  // Vibrate is also called on switching off, after the new value has been passed on.
  _subscriptions += vibrateToggle->ValueChanged.Subscribe([this](bool on) {
    _vibration->SetEnabled(on);
    _vibration->Vibrate();
  });
  _subscriptions += soundSlider->ValueChanged.Subscribe([this](double value) {
    Q_EMIT sliderMoved();
    _audio->SetVolumeNormalized(static_cast<float>(value));
  });
}

void SettingsPanelView::Start() {
  SubscreenView::Start();
  _bus->Fire<SettingsEnteredSignal>();
}

void SettingsPanelView::OnDestroy() {
  SubscreenView::OnDestroy();
  _subscriptions.Clear();
  OrlundLog::EndUserFlow(SettingsFlow);
  // An Inject that threw part way leaves the flag false. The bus and the kept values may then be
  // unset, so nothing is compared or fired.
  if (!_opened) return;
  // Only what changed while the panel was open.
  if (const double sound = soundSlider->value; sound != _sound)
    _bus->Fire(SettingsClickedSignal{.uiElement = "sound", .action = fmt::format("{}", sound)});
  // A chat toggle switched off and on again equals _chatOn and reports nothing; one left off
  // reports "False".
  if (const bool on = chatToggle->on; on != _chatOn)
    _bus->Fire(SettingsClickedSignal{.uiElement = "chat", .action = AsText(on)});
  if (const bool on = vibrateToggle->on; on != _vibrateOn)
    _bus->Fire(SettingsClickedSignal{.uiElement = "vibrate", .action = AsText(on)});
  _bus->Fire<SettingsClosedSignal>();
}

void SettingsPanelView::Clicked(const char* uiElement) {
  _bus->Fire(SettingsClickedSignal{.uiElement = uiElement, .action = "clicked"});
}

void SettingsPanelView::OnSupportClicked() {
  Clicked("support");
  OrlundLog::LeaveBreadcrumbTrail();
  _forms->OpenHelpUrl({});
}

void SettingsPanelView::OnPrivacySettingsClicked() {
  Clicked("privacy_settings");
  OrlundLog::LeaveBreadcrumbTrail();
  _forms->OpenPrivacyControlsUrl();
}

void SettingsPanelView::OnPrivacySettingsCCPAClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _forms->OpenPrivacyControlsCCPAUrl();
}

// The click is reported before Logout is called, so its signal goes out ahead of whatever the
// logout sets off.
void SettingsPanelView::OnLogOutClicked() {
  Clicked("log_out");
  OrlundLog::LeaveBreadcrumbTrail();
  _users->Logout(false);
}

void SettingsPanelView::OnPrivacyPolicyClicked() {
  Clicked("privacy_policy");
  OrlundLog::LeaveBreadcrumbTrail();
  _forms->OpenPrivacyPolicy();
}

void SettingsPanelView::OnVLXTermsClicked() {
  Clicked("VLX_terms");
  OrlundLog::LeaveBreadcrumbTrail();
  _forms->OpenTermsOfService();
}

void SettingsPanelView::OnHelpClicked() {
  Clicked("help");
  OrlundLog::LeaveBreadcrumbTrail();
  _popups->ShowModalScreen(helpPopup.toStdString(), true, {}, {}, true);
}

void SettingsTriggeredSignalProxy::Inject(Container& container) {
  _bus = &container.Get<SignalBus>();
  _selector = &container.Get<ISubScreenSelector>();
}

void SettingsTriggeredSignalProxy::OnSettingsTriggerClicked(const QString& settingsId) {
  const std::string id = settingsId.toStdString();
  // Only an opening counts: the panel that shows already stays as it is.
  if (_selector->GetCurrentSubscreenId() == id) return;
  // Fired before the switch, so that listeners hear of the trigger ahead of anything that the
  // change of subscreen sets off.
  _bus->Fire<SettingsTriggeredSignal>();
  _selector->SelectScreen(id);
}

}  // namespace vorlix
