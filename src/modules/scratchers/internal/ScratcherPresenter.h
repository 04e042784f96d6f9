// Plays scratch cards in their popup: deals one, claims it once it is scratched clear, and offers the pack.
#pragma once

#include "modules/scratchers/view/ScratcherView.h"
#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {

class IInteractivePurchaseService;
class IPopupService;
class IScreenManager;
class IStoreService;

class ScratcherPresenter final : public Presenter<ScratcherView> {
public:
  static constexpr char ScratchersPackSku[] = "kstScratchersSku1";

  ScratcherPresenter(IScratchersService& service, IScreenManager& screens, IPopupService& popups);
  /// The store arrives with commerce; without it the pack cannot be offered.
  void Inject(Container& container);

  void RegisterView(ScratcherView& view) override;
  void Dispose() override;

private:
  void Fetch();
  void OnScratchersFetched();
  void OnScratcherFinished();
  void OnClaimSuccess();
  void OnClaimFail();
  void OnScratchersFetchFail();
  void OnPlayAgainClicked();
  void OnBuyClicked();
  void PurchaseScratchers();
  void OnPurchaseSuccess();
  void OnPurchaseCancelled();
  void OnPurchaseError();
  void ResumeOrClose();
  /// Back to the card after a purchase: the same one while it is unscratched, else the next.
  void ResumeCard();

  IScratchersService& _service;
  IScreenManager& _screens;
  IPopupService& _popups;
  /// Each buyer has one of its own.
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  IStoreService* _store = nullptr;
  std::optional<ScratcherDataModel> _ticket;
  bool _resultRevealed = false;
  bool _forcedPurchase = false;
  bool _registered = false;
  /// Answers from the store may come after the popup; they only fill the cache.
  std::shared_ptr<StoreProductPtr> _productCache = std::make_shared<StoreProductPtr>();
};

}  // namespace vorlix
