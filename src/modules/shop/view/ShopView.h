// The shop: a chips tab and a gold tab of tiles, a state that the animator shows, and the promotion's banner.
#pragma once

#include "modules/shop/IShopView.h"
#include "modules/shop/view/ProductItemView.h"
#include "ostrel/subscreens/view/SubscreenViews.h"
#include "ostrel/utils/Presenter.h"
#include "platform/scene/Animator.h"

namespace vorlix {

class ShopView : public SubscreenView, public IShopView, public IPromotionView {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  TUNED(QString, stateAnimatorParameter, QStringLiteral("State"))
  WIRED_LIST(vorlix::ProductItemView, chipsTiles)
  WIRED_LIST(vorlix::ProductItemView, goldTiles)
  /// The tile that offers chips for watching videos; the game has no videos to show yet, so it stays hidden.
  WIRED(vorlix::Button*, watchVideosButton)
  /// The mascots of the two tabs, which give the watch-videos tile their place.
  WIRED(QQuickItem*, chipsAvatar)
  WIRED(QQuickItem*, goldAvatar)
  SHOWN(bool, chipsActive, true)
  /// The promotion's banner, on the tab whose packs it is for; empty elsewhere.
  SHOWN(QString, bannerUrl, {})
  SHOWN(int, viewState, static_cast<int>(ShopViewStates::Initialising))
  /// A `PurchaseError`: the error panel tells what became of the player's money.
  SHOWN(int, purchaseError, 0)

public:
  void ShowState(ShopViewStates state) override;
  void SetPurchaseError(PurchaseError error) override { purchaseError = static_cast<int>(error); }
  void PopulateProducts(const std::string& type, const StoreProducts& products) override;
  int GetTotalActiveProducts() const override;
  Q_INVOKABLE void CloseShop() override;

  void SetPromoView(const Promotion& promotion) override;
  void SetPromotionActive(bool) override {}
  void OnPromotionEnds() override;

  /// Back to the tiles, after a failure or the end of the promotion.
  Q_INVOKABLE void ShowProducts() { ShowState(ShopViewStates::ProductSelection); }
  /// Chooses the chips tab, or the gold tab.
  Q_INVOKABLE void SetToggle(bool isOn);

Q_SIGNALS:
  /// The toggle's sound: every change of tab once the shop has started.
  void toggleAudioTrigger();

public:
protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnToggleUpdated(bool isOn);
  void OnBalanceTypeChanged(const std::string& balanceType);
  void SetAdsTileActive(bool active);
  void UpdateBanner();
  bool PromotionAppliesTo(const std::string& type) const;

  IShopViewModel* _shopModel = nullptr;
  std::shared_ptr<Presenter<IShopView>> _presenter;
  std::shared_ptr<Presenter<IPromotionView>> _promoPresenter;
  ShopViewStates _viewState = ShopViewStates::Initialising;
  /// The promotion of the banner, and its picture, whichever tab is shown.
  std::string _promotionId;
  QString _promotionBanner;
  /// The packs on the tiles of each balance type.
  std::map<std::string, std::vector<std::shared_ptr<ShopProduct>>, std::less<>> _packs;
  bool _started = false;
};

}  // namespace vorlix
