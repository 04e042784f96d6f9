// The signals of the shop.
#pragma once

#include "modules/signals/PurchaseSignals.h"

namespace vorlix {

struct ShopTriggeredSignal {
  std::string Trigger;
  std::string Tab;
};

struct ShopDisplayedSignal {};

struct ShopChangeTabSignal {
  std::string NewTab;
};

// Shares ownership of the product through PurchaseSignal, so the product lives at least as long as
// a copy of this signal.
struct ShopTapPurchaseSignal {
  int TileId = 0;
  PurchaseBeginSignal PurchaseSignal;
  int TotalTiles = 0;
};

// Holds the error text alone; the tile and the product are told by ShopTapPurchaseSignal.
struct ShopPurchaseFailSignal {
  PurchaseFailSignal PurchaseSignal;
};

struct ShopPurchaseCompletedSignal {
  PurchaseSuccessSignal PurchaseSignal;
};

struct ShopPurchaseCancelledSignal {
  PurchaseCancelledSignal PurchaseSignal;
};

struct ShopClosedSignal {};

}  // namespace vorlix
