/*
 * Drives the consent popups from question to answer. SetParams passes the text and callback to
 * Ask, Start wires the Continue button, and OnDestroy calls the callback if that button was
 * pressed. The checkbox variant adds a box that unlocks Continue, and the terms variant switches
 * between two panels.
 */
#include "modules/consent/view/ConsentPopupViews.h"

#include "modules/consent/internal/ConsentPopupParams.h"
#include "modules/web_forms/WufooHelper.h"
#include "platform/runtime/Text.h"

namespace vorlix {

void ConsentPopupView::Ask(const std::string& question, Action onConsent) {
  if (!text::Trim(question).empty()) mainText = question;
  _onConsent = std::move(onConsent);
}

void ConsentPopupView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _pages = &container.Get<IWufooHelper>();
}

void ConsentPopupView::ReadTerms() {
  _pages->OpenTermsOfService();
}

void ConsentPopupView::ReadPrivacyPolicy() {
  _pages->OpenPrivacyPolicy();
}

void ConsentPopupView::Start() {
  PopupScreenView::Start();
  OnClick(continueButton, [this] {
    // Set before closing starts, since OnDestroy reads it to tell consent from any other way out.
    _continued = true;
    StartClosePopup();
  });
  OrlundLog::BeginUserFlow(Flow());
}

void ConsentPopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  if (_continued) Call(_onConsent);
  OrlundLog::EndUserFlow(Flow());
}

void CheckboxConsentPopupView::SetParams(const std::any& paramsObject) {
  // The cast throws std::bad_any_cast unless the object holds exactly this type.
  const auto& params = std::any_cast<const CheckboxConsentParams&>(paramsObject);
  // The optional box is read when consent is reported, not here, so the callback gets the player's
  // final choice.
  Ask(params.MainText, [this, report = params.OnCloseCallback] { Call(report, *optionalCheckbox->on); });
  optionalCheckbox->on = params.OptionalCheckboxValue;
  OrlundLog::LeaveBreadcrumbTrail();
}

void CheckboxConsentPopupView::Start() {
  ConsentPopupView::Start();
  mandatoryCheckbox->on = false;
  optionalCheckbox->on = false;
  // Matches the unticked mandatory box; only a change of that box sets the button again, and
  // unticking locks it once more.
  continueButton->interactable = false;
  _subscriptions +=
      mandatoryCheckbox->ValueChanged.Subscribe([this](bool ticked) { OnMandatoryCheckboxToggled(ticked); });
}

void CheckboxConsentPopupView::OnMandatoryCheckboxToggled(bool ticked) {
  OrlundLog::LeaveBreadcrumbTrail();
  continueButton->interactable = ticked;
}

void TermsOfServicePopupView::SetParams(const std::any& paramsObject) {
  const auto& params = std::any_cast<const TermsOfServicePopupParams&>(paramsObject);
  Ask(params.MainText, params.OnCloseCallback);
}

void TermsOfServicePopupView::Inject(Container& container) {
  ConsentPopupView::Inject(container);
  OnClick(pleaseGoBackButton, [this] { ShowTermsScreen(true); });
  OnClick(closeButton, [this] { ShowTermsScreen(false); });
  ShowTermsScreen(true);
}

// One flag sets both panels in opposite ways, so they are not left visible together.
void TermsOfServicePopupView::ShowTermsScreen(bool show) {
  OrlundLog::LeaveBreadcrumbTrail();
  termsScreen->setVisible(show);
  beforeYouGoScreen->setVisible(!show);
}

}  // namespace vorlix
