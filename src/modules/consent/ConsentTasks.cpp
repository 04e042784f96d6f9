/*
 * Asks for consent and posts the answers, one task for each step. An evaluating task completes at
 * once if it does not apply; otherwise it retrieves the acceptance status, shows a popup for
 * unanswered documents and records the answer with the legal service. LegalOptTask posts the
 * answers through OptIn. A failed retrieval or post opens a dialog whose button tries again, so
 * the failure itself does not complete the task.
 */
#include "modules/consent/ConsentTasks.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "dorrix/legal/LegalModels.h"
#include "modules/consent/internal/ConsentPopupParams.h"
#include "ostrel/signals/LegalSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

constexpr char Gdpr[] = "GDPR";
constexpr char Marketing[] = "Marketing data usage";
constexpr char Terms[] = "ToS";
constexpr char Privacy[] = "Privacy";

void ReportValidation(SignalBus& bus, const ILegalService& legal) {
  bus.Fire(LegalValidationCompleteSignal{fmt::format("{}", fmt::join(legal.GetOptInDocumentIds(), ", "))});
}

}  // namespace

void EvaluateConsentTask::Execute() {
  TimedAbstractTask::Execute();
  if (!Applies()) return Complete();
  _legal.RetrieveTermsAcceptance(_run.Guard([this] { Evaluate(); }), _run.Guard([this](const std::string&) {
    // The retry runs Execute from the top, so Applies is judged again before the next request.
    _popups.ShowMessageDialog("Oops", "We couldn't connect to our servers, please try again.", "OK",
                              _run.Guard([this] { Execute(); }));
  }));
}

// Both tests are needed: a new document that has already been accepted locally is not asked about
// again.
bool EvaluateConsentTask::NeedsAnswer(std::string_view documentType) const {
  return _legal.IsNewDocument(documentType) && !_legal.IsDocumentLocallyAccepted(documentType);
}

// An unknown document, or one without a text, gives an empty string, and the popup then keeps its
// own wording.
std::string EvaluateConsentTask::TextOf(std::string_view documentType) const {
  const dorrix::LegalDocumentModel* const document = _legal.GetDocumentInfo(documentType);
  return document ? document->data.value_or("") : "";
}

bool EvaluateGDPRTask::Applies() const {
  return _legal.IsEU() && _featureConfig.IsOn("gdpr.isEnabled") && _legal.IsActive() &&
         !_nativeInterface.HasAcceptedLegacyLegal(Gdpr);
}

void EvaluateGDPRTask::Evaluate() {
  const bool marketingNeeded = NeedsAnswer(Marketing);
  // Without a GDPR document nothing is asked, even if marketing is open. With one, an open
  // marketing document is enough to show the popup.
  if (!_legal.DocumentExists(Gdpr) || !(NeedsAnswer(Gdpr) || marketingNeeded)) return Complete();

  const auto accepted = _run.Guard([=, this](bool adsAllowed) {
    // Ticked or not, the optional box is recorded as the marketing answer, while GDPR counts as
    // accepted because Continue was pressed. If marketing was not asked about, its earlier status
    // stays.
    if (marketingNeeded) _legal.UpdateLegalDocumentStatus(Marketing, adsAllowed);
    _legal.UpdateLegalDocumentStatus(Gdpr, true);
    _bus->Fire<GDPRConsentAcceptedSignal>();
    Complete();
  });
  _popups.ShowModalScreen("GDPR_popup", /*enqueue=*/true, GDPRPopupParams{accepted, TextOf(Gdpr), marketingNeeded},
                          _run.Guard([this] { _bus->Fire<GDPRPopupOpenedSignal>(); }));
}

bool EvaluateTermsOfServiceTask::Applies() const {
  // Only both legacy acceptances together skip the task; one alone still leaves a document to
  // judge.
  return _featureConfig.IsOn("termsOfService.isEnabled") && _legal.IsActive() &&
         !(_nativeInterface.HasAcceptedLegacyLegal(Terms) && _nativeInterface.HasAcceptedLegacyLegal(Privacy));
}

void EvaluateTermsOfServiceTask::Evaluate() {
  if (!NeedsAnswer(Terms) && !NeedsAnswer(Privacy)) return Complete();

  const auto shown = _run.Guard([this] { _bus->Fire<ToSPopupOpenedSignal>(); });
  if (!_legal.IsUSA()) {
    const TermsOfServicePopupParams params{_run.Guard([this] { Accept(); }), TextOf(Terms)};
    return _popups.ShowModalScreen("TermsOfService_popup", /*enqueue=*/true, params, shown);
  }
  const auto accepted = _run.Guard([this](bool isFromCalifornia) {
    // Stored before Accept completes the task, because LegalOptTask reads the marks for the
    // profile update.
    _legal.StoreLegalMarks({isFromCalifornia});
    Accept();
  });
  const USATermsOfServicePopupParams params{accepted, TextOf(Terms),
                                            _legal.GetLegalMarks().value_or(LegalMarksVO{}).IsFromCalifornia};
  _popups.ShowModalScreen("USATermsOfService_popup", /*enqueue=*/true, params, shown);
}

void EvaluateTermsOfServiceTask::Accept() {
  for (const char* const document : {Terms, Privacy}) {
    // One popup covers both documents, but only the open ones are updated: if just Privacy needs
    // an answer, the terms are left alone.
    if (NeedsAnswer(document)) _legal.UpdateLegalDocumentStatus(document, true);
  }
  _bus->Fire<ToSConsentAcceptedSignal>();
  Complete();
}

// Skipping, having nothing to ask and accepting all end here, so the validation signal goes out in
// each case, ahead of the base completion.
void EvaluateTermsOfServiceTask::Complete() {
  ReportValidation(*_bus, _legal);
  TimedAbstractTask::Complete();
}

void LegalOptTask::Execute() {
  TimedAbstractTask::Execute();
  if (const auto marks = _legal.GetLegalMarks(); marks && !_userModel.User().Id().empty()) {
    // The empty callbacks mean that the task does not wait for the profile update or react to its
    // failure.
    _authentication.UpdateProfile(_userModel, Json{{"isFromCalifornia", marks->IsFromCalifornia}}, {}, {});
  }
  AttemptOptIn();
}

// Kept apart from Execute so that a retry repeats only the opt-in and not the profile update.
void LegalOptTask::AttemptOptIn() {
  _legal.OptIn(Completion(), _run.Guard([this](const std::string&) {
    _popups.ShowMessageDialog("Oops", "We couldn't save your acceptance, please try again.", "OK",
                              _run.Guard([this] { AttemptOptIn(); }));
  }));
}

void LegalOptTask::Complete() {
  ReportValidation(*_bus, _legal);
  TimedAbstractTask::Complete();
}

}  // namespace vorlix
