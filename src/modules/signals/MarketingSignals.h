// The signals of in-app marketing messages, and of the purchases that they start.
#pragma once

#include "modules/signals/PurchaseSignals.h"

namespace vorlix {

struct SwrvePopupShownSignal {
  int CampaignId = 0;
};

struct SwrvePopupUserClickSignal {};
struct SwrvePopupClosedSignal {};

struct SwrvePurchaseBeginSignal {
  PurchaseBeginSignal PurchaseSignal;
};

struct SwrvePurchaseFailSignal {
  PurchaseFailSignal PurchaseSignal;
};

struct SwrvePurchaseCompleteSignal {
  PurchaseSuccessSignal PurchaseSignal;
};

struct SwrvePurchaseCancelledSignal {
  PurchaseCancelledSignal PurchaseSignal;
};

}  // namespace vorlix
