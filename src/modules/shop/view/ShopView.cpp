#include "modules/shop/view/ShopView.h"

namespace vorlix {

void ShopView::Inject(Container& container) {
  SubscreenView::Inject(container);
  _shopModel = &container.Get<IShopViewModel>();
  _presenter = container.Make<Presenter<IShopView>>();
  _promoPresenter = container.Make<Presenter<IPromotionView>>();
  _subscriptions +=
      _shopModel->BalaceTypeChanged.Subscribe([this](const std::string& type) { OnBalanceTypeChanged(type); });
  for (ProductItemView* tile : chipsTiles) tile->SetActive(false);
  for (ProductItemView* tile : goldTiles) tile->SetActive(false);
  SetAdsTileActive(false);
}

void ShopView::Start() {
  _presenter->RegisterView(*this);
  _promoPresenter->RegisterView(*this);
  OnBalanceTypeChanged(_shopModel->BalanceType());
  _started = true;
}

void ShopView::OnDestroy() {
  SubscreenView::OnDestroy();
  if (_presenter) _presenter->Dispose();
  if (_promoPresenter) _promoPresenter->Dispose();
}

void ShopView::OnEnable() {
  ShowState(_viewState);
}

void ShopView::OnBalanceTypeChanged(const std::string& balanceType) {
  SetToggle(balanceType == "chip");
}

void ShopView::SetToggle(bool isOn) {
  OnToggleUpdated(isOn);
}

void ShopView::OnToggleUpdated(bool isOn) {
  _shopModel->ChangeBalanceType(isOn ? "chip" : "gold");
  // The model may have set the toggle already, through its own change.
  const bool changed = chipsActive != isOn;
  chipsActive = isOn;
  if (changed && _started) Q_EMIT toggleAudioTrigger();
  animator->SetBool("ChipsActive", isOn);
  if (!watchVideosButton->IsActive()) {
    chipsAvatar->setVisible(isOn);
    goldAvatar->setVisible(!isOn);
  }
}

void ShopView::SetAdsTileActive(bool active) {
  watchVideosButton->SetActive(active);
  chipsAvatar->setVisible(!active && chipsActive);
  goldAvatar->setVisible(!active && !chipsActive);
}

void ShopView::ShowState(ShopViewStates state) {
  _viewState = state;
  viewState = static_cast<int>(state);
  if (animator->IsActiveAndEnabled()) animator->SetInteger(stateAnimatorParameter.toStdString(), viewState);
}

void ShopView::PopulateProducts(const std::string& type, const StoreProducts& products) {
  const QList<ProductItemView*>& tiles = type == "chip" ? chipsTiles : goldTiles;
  std::size_t next = 0;
  for (int index = 0; index < tiles.size(); ++index) {
    ProductItemView& tile = *tiles[index];
    std::shared_ptr<ShopProduct> product;
    for (; next < products.size() && !product; ++next) {
      const auto pack = std::dynamic_pointer_cast<VirtualCurrencyProduct>(products[next]);
      if (!pack) throw std::invalid_argument("The shop cannot show " + products[next]->Sku());
      if (pack->BalanceType() != type) continue;
      product = std::dynamic_pointer_cast<ShopProduct>(pack);
      if (!product) throw std::invalid_argument("The shop cannot show " + pack->Sku());
    }
    tile.SetActive(product != nullptr);
    if (!product) continue;
    tile.SetProduct(product, type);
    tile.Index = index;
    _subscriptions += tile.PurchaseRequested.Subscribe(
        [this](int at, const std::shared_ptr<VirtualCurrencyProduct>& pack) { ProductSelected.Raise(at, pack); });
  }
}

int ShopView::GetTotalActiveProducts() const {
  const QList<ProductItemView*>& tiles = chipsActive ? chipsTiles : goldTiles;
  return static_cast<int>(std::ranges::count_if(tiles, [](const ProductItemView* tile) { return tile->IsActive(); }));
}

void ShopView::CloseShop() {
  Closing.Raise();
  SelectPreviousSubscreen();
}

void ShopView::SetPromoView(const Promotion& promotion) {
  const Sprite banner = promotion.Image(ImageType::SHOP);
  bannerUrl = ToQt(banner.Url());
}

void ShopView::OnPromotionEnds() {
  bannerUrl = QString();
  if (_viewState == ShopViewStates::ProductSelection) ShowState(ShopViewStates::PromotionEnded);
}

}  // namespace vorlix
