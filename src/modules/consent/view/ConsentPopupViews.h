// The popups that ask for consent.
#pragma once

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

class IWufooHelper;

/// Reports consent as it goes, but only if Continue closed it: a logout or a change of screen is no answer.
class ConsentPopupView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::Button*, continueButton)
  SHOWN(QString, mainText, {})

public:
  /// What the player is asked to accept, to read first.
  Q_INVOKABLE void ReadTerms();
  Q_INVOKABLE void ReadPrivacyPolicy();

protected:
  virtual CrashAnalyticsFlow Flow() const { return CrashAnalyticsFlow("TERMS_OF_SERVICE"); }
  void Ask(const std::string& question, Action onConsent);

  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  IWufooHelper* _pages = nullptr;
  Action _onConsent;
  bool _continued = false;
};

/// Continue waits for a mandatory box. Both boxes start unticked, since a consent must be the player's own act.
class CheckboxConsentPopupView : public ConsentPopupView {
  Q_OBJECT
  WIRED(vorlix::Toggle*, mandatoryCheckbox)
  WIRED(vorlix::Toggle*, optionalCheckbox)

public:
  void SetParams(const std::any& paramsObject) override;

protected:
  void Start() override;

private:
  void OnMandatoryCheckboxToggled(bool ticked);
};

class GDPRPopupView : public CheckboxConsentPopupView {
  Q_OBJECT

protected:
  CrashAnalyticsFlow Flow() const override { return CrashAnalyticsFlow("GDPR"); }
};

class USATermsOfServicePopupView : public CheckboxConsentPopupView {
  Q_OBJECT
};

/// Its close button does not close it, but leads to a panel that asks the player to think again.
class TermsOfServicePopupView : public ConsentPopupView {
  Q_OBJECT
  WIRED(vorlix::Button*, pleaseGoBackButton)
  WIRED(QQuickItem*, termsScreen)
  WIRED(QQuickItem*, beforeYouGoScreen)

public:
  void SetParams(const std::any& paramsObject) override;

protected:
  void Inject(Container& container) override;

private:
  void ShowTermsScreen(bool show);
};

}  // namespace vorlix
