/*
 * Shows the packs that the presenter delivers, on two lists of tiles, and keeps the tab in step
 * with the shared view model. Inject looks up the collaborators and hides the tiles; Start then
 * registers the view with both presenters, which from there on drive its state, tiles and banner.
 * A click on a tile travels back to the presenter as ProductSelected.
 */
#include "modules/shop/view/ShopView.h"

namespace vorlix {

void ShopView::Inject(Container& container) {
  SubscreenView::Inject(container);
  _shopModel = &container.Get<IShopViewModel>();
  _presenter = container.Make<Presenter<IShopView>>();
  _promoPresenter = container.Make<Presenter<IPromotionView>>();
  _subscriptions +=
      _shopModel->BalaceTypeChanged.Subscribe([this](const std::string& type) { OnBalanceTypeChanged(type); });
  // Hidden until PopulateProducts finds a pack for them.
  for (ProductItemView* tile : chipsTiles) tile->SetActive(false);
  for (ProductItemView* tile : goldTiles) tile->SetActive(false);
  SetAdsTileActive(false);
}

void ShopView::Start() {
  _presenter->RegisterView(*this);
  _promoPresenter->RegisterView(*this);
  OnBalanceTypeChanged(_shopModel->BalanceType());
  // Set last, so that choosing the first tab makes no sound.
  _started = true;
}

void ShopView::OnDestroy() {
  SubscreenView::OnDestroy();
  // The presenters are null when the view is destroyed without having been injected.
  if (_presenter) _presenter->Dispose();
  if (_promoPresenter) _promoPresenter->Dispose();
}

void ShopView::OnEnable() {
  // ShowState skips an inactive animator, so the remembered state is applied again here.
  ShowState(_viewState);
}

void ShopView::OnBalanceTypeChanged(const std::string& balanceType) {
  SetToggle(balanceType == "chip");
}

void ShopView::SetToggle(bool isOn) {
  OnToggleUpdated(isOn);
}

void ShopView::OnToggleUpdated(bool isOn) {
  // The model's event can lead back into this method with the same value. For that to end, the
  // model must stay silent about a type it already has. The inner call then updates chipsActive,
  // so the outer one sees no change and the sound plays once.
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
  UpdateBanner();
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
  std::vector<std::shared_ptr<ShopProduct>>& packs = _packs[type];
  packs.clear();
  // Shared by the tiles, so the list is walked once: chip, gold, chip on three chip tiles fills
  // the first two and hides the third. Packs beyond the last tile are neither shown nor recorded.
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
    packs.push_back(product);
    tile.Index = index;
    _subscriptions += tile.PurchaseRequested.Subscribe(
        [this](int at, const std::shared_ptr<VirtualCurrencyProduct>& pack) { ProductSelected.Raise(at, pack); });
  }
  UpdateBanner();
}

int ShopView::GetTotalActiveProducts() const {
  const QList<ProductItemView*>& tiles = chipsActive ? chipsTiles : goldTiles;
  return static_cast<int>(std::ranges::count_if(tiles, [](const ProductItemView* tile) { return tile->IsActive(); }));
}

void ShopView::CloseShop() {
  // Raised first, so listeners hear of the closing before the sub-screen changes.
  Closing.Raise();
  SelectPreviousSubscreen();
}

void ShopView::SetPromoView(const Promotion& promotion) {
  _promotionId = promotion.Id;
  _promotionBanner = ToQt(promotion.Image(ImageType::SHOP).Url());
  UpdateBanner();
}

void ShopView::UpdateBanner() {
  // Until the packs are known, so is not the tab that the promotion is for. One that no pack carries is the shop's.
  const bool chipsCarry = PromotionAppliesTo("chip");
  const bool goldCarry = PromotionAppliesTo("gold");
  // A promotion carried only by chip packs leaves the gold tab without a banner; one that neither
  // tab carries shows on both.
  const bool forThisTab = (chipsActive ? chipsCarry : goldCarry) || (!chipsCarry && !goldCarry);
  bannerUrl = !_packs.empty() && forThisTab ? _promotionBanner : QString();
}

bool ShopView::PromotionAppliesTo(const std::string& type) const {
  const auto packs = _packs.find(type);
  if (packs == _packs.end()) return false;
  return std::ranges::any_of(packs->second, [this](const std::shared_ptr<ShopProduct>& pack) {
    const PromoData* const promo = pack->PromoData();
    return promo && std::ranges::count(promo->PromotionsApplied, _promotionId) > 0;
  });
}

void ShopView::OnPromotionEnds() {
  _promotionId.clear();
  _promotionBanner = QString();
  bannerUrl = QString();
  // Only the tile selection gives way to the notice; a purchase being validated or an error panel
  // stays.
  if (_viewState == ShopViewStates::ProductSelection) ShowState(ShopViewStates::PromotionEnded);
}

}  // namespace vorlix
