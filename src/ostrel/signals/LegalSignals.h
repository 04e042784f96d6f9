// The signals of the consent popups.
#pragma once

#include <string>

namespace vorlix {

struct GDPRPopupOpenedSignal {};
struct GDPRConsentAcceptedSignal {};
struct ToSPopupOpenedSignal {};
struct ToSConsentAcceptedSignal {};

struct LegalValidationCompleteSignal {
  /// The ids of the opt-in documents, joined by ", ".
  std::string DocumentIds;
};

}  // namespace vorlix
