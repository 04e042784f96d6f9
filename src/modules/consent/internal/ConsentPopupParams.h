// What the consent popups are handed. `OnCloseCallback` means consent: it is called only after Continue.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

struct TermsOfServicePopupParams {
  Action OnCloseCallback;
  /// A blank text leaves the template's own.
  std::string MainText;
};

struct CheckboxConsentParams {
  /// Takes whether the optional box was ticked.
  Callback<bool> OnCloseCallback;
  std::string MainText;
  bool OptionalCheckboxValue = false;
};

using GDPRPopupParams = CheckboxConsentParams;
using USATermsOfServicePopupParams = CheckboxConsentParams;

}  // namespace vorlix
