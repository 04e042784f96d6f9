// One purchase with what the player sees of it: the question, the spinner and "Purchase Complete!".
#pragma once

#include <any>

#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/Callback.h"

class QQuickItem;

namespace vorlix {

/// What a buyer's own popup is handed; derive from it to carry the popup's texts. The popup must call one of the two.
struct InteractivePurchasePopupParams {
  virtual ~InteractivePurchasePopupParams() = default;

  /// For the popup's `SetParams`. Null when it was handed something else.
  template <std::derived_from<InteractivePurchasePopupParams> Params>
  static std::shared_ptr<Params> From(const std::any& paramsObject) {
    const auto* const params = std::any_cast<std::shared_ptr<InteractivePurchasePopupParams>>(&paramsObject);
    return params ? std::dynamic_pointer_cast<Params>(*params) : nullptr;
  }

  Action StartPurchase;
  Action CancelPurchase;
  /// An offer that the game makes of itself: it waits its turn as `IPopupService::ShowUnaskedModalScreen` says.
  bool Unasked = false;
};

/// Each consumer gets its own: take it as a `std::shared_ptr`. A purchase runs to its end even when the consumer has
/// gone, so guard the callbacks, each of which may be absent. While one is in progress, another is cancelled at once.
/// The buyer reloads the balances and shows errors.
class IInteractivePurchaseService {
public:
  /// Gets the store's transaction id (empty when a balance paid) once the player has closed "Purchase Complete!".
  using CompleteCallback = Callback<const std::string&>;
  using ErrorCallback = Callback<const std::string&>;

  virtual ~IInteractivePurchaseService() = default;

  /// Asks with the yes/no dialog.
  virtual void PurchaseItem(const StoreProductPtr& product, const std::string& successMessage,
                            CompleteCallback completeCallback, Action cancelledCallback,
                            ErrorCallback errorCallback) = 0;
  /// Asks with a dialog that shows the price and takes over `productArt`, which may be null.
  virtual void PurchaseItem(const StoreProductPtr& product, const std::string& title, const std::string& message,
                            QQuickItem* productArt, const std::string& footNote, const std::string& successMessage,
                            CompleteCallback completeCallback, Action cancelledCallback,
                            ErrorCallback errorCallback) = 0;
  /// Asks with the buyer's own popup.
  virtual void PurchaseItem(const std::string& popupName, std::shared_ptr<InteractivePurchasePopupParams> paramsObject,
                            const StoreProductPtr& product, const std::string& successMessage,
                            CompleteCallback completeCallback, Action cancelledCallback,
                            ErrorCallback errorCallback) = 0;
};

}  // namespace vorlix
