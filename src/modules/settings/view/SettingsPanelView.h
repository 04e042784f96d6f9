// The settings panel: chat, vibration and sound, help and the forms, the legal pages, the version, and logging out.
#pragma once

#include "ostrel/subscreens/view/SubscreenViews.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IAudioManagerService;
class IChatService;
class IPopupService;
class IUserService;
class IVibrationManagerService;
class IWufooHelper;
class SignalBus;

class SettingsPanelView : public SubscreenView {
  Q_OBJECT
  WIRED(vorlix::Slider*, soundSlider)
  WIRED(vorlix::Toggle*, chatToggle)
  WIRED(vorlix::Toggle*, vibrateToggle)
  TUNED(QString, helpPopup, QStringLiteral("Help_popup"))
  SHOWN(QString, version, {})
  SHOWN(bool, helpShown, true)
  SHOWN(bool, privacySettingsShown, false)
  SHOWN(bool, privacySettingsCCPAShown, false)

public:
  static constexpr char VersionPrefix[] = "v";

  Q_INVOKABLE void OnSupportClicked();
  Q_INVOKABLE void OnPrivacySettingsClicked();
  Q_INVOKABLE void OnPrivacySettingsCCPAClicked();
  Q_INVOKABLE void OnLogOutClicked();
  Q_INVOKABLE void OnPrivacyPolicyClicked();
  Q_INVOKABLE void OnVLXTermsClicked();
  Q_INVOKABLE void OnHelpClicked();

Q_SIGNALS:
  /// For a feedback sound.
  void sliderMoved();

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void Clicked(const char* uiElement);

  IChatService* _chat = nullptr;
  IVibrationManagerService* _vibration = nullptr;
  IAudioManagerService* _audio = nullptr;
  IWufooHelper* _forms = nullptr;
  IUserService* _users = nullptr;
  IPopupService* _popups = nullptr;
  SignalBus* _bus = nullptr;
  bool _opened = false;
  double _sound = 0;
  bool _chatOn = false;
  bool _vibrateOn = false;
};

/// Lies on the control that opens the settings: it reports the opening, and then opens them.
class SettingsTriggeredSignalProxy : public Component {
  Q_OBJECT

public:
  Q_INVOKABLE void OnSettingsTriggerClicked(const QString& settingsId);

protected:
  void Inject(Container& container) override;

private:
  SignalBus* _bus = nullptr;
  ISubScreenSelector* _selector = nullptr;
};

}  // namespace vorlix
