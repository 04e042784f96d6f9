/*
 * Shows the looks as a row of reused cards around a middle slot. SetItems builds the cards once;
 * after that, scrolling only changes `_offset` and `_target`, which are counted in cards. Update
 * eases the offset towards the target, while Drag moves both directly. Either way Recycle then
 * carries end cards round to the other side and Place turns the offset into positions, in that
 * order, because Recycle changes which slot a card is in.
 */
#include "modules/fresh_looks/view/FreshLooksViews.h"

#include <cmath>

#include "modules/avatars/IAvatarService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void FreshLooksItemView::Inject(Container& container) {
  _avatars = &container.Get<IAvatarService>();
}

void FreshLooksItemView::ShowLook(FreshLookPtr look) {
  // Cards are reused while the carousel scrolls, so an avatar still loading for the former look
  // must not land on this one.
  _pendingLoad.Cancel();
  if (_avatar) GetScene().Destroy(std::exchange(_avatar, nullptr));
  maxSize = std::max(maxSize, minSize);
  _look = std::move(look);
  avatarParent->setVisible(false);
  loading = true;
  RefreshPrice();
  _pendingLoad = _avatars->InstantiatedAvatarUI(_look->Product()->AvatarId(), TablePosition::Left, *avatarParent,
                                                [this](QQuickItem* avatar) { OnAvatarLoaded(avatar); });
}

void FreshLooksItemView::RefreshPrice() {
  if (!_look) return;
  const ProductPrice* const price = _look->Product()->Price();
  const double amount = price ? price->amount : 0;
  const bool free = amount == 0;
  // A missing price counts as free, so `price` is read only where it exists. Any currency but gold
  // shows as chips.
  currency = _look->Owned() || free ? QStringLiteral("star") : ToQt(price->currencyCode == "gold" ? "gold" : "chip");
  cost = _look->Owned() ? ownedText
         : free         ? freeText
                        : ToQt(FormattingTools::FormatCoins(static_cast<std::int64_t>(amount), CoinFormat::B_M_K_C,
                                                            DecimalAmount::Single));
}

void FreshLooksItemView::OnAvatarLoaded(QQuickItem* avatar) {
  _avatar = avatar;
  avatarParent->setVisible(true);
  loading = false;
}

void FreshLooksItemView::SetSizeFactor(double factor) {
  // With sizes 0.8 and 1, a factor of 0.5 gives 0.9; a negative factor, from a card far out, stays
  // at 0.8.
  size = minSize + (maxSize - minSize) * std::clamp(factor, 0.0, 1.0);
}

void FreshLooksView::Inject(Container& container) {
  SubscreenView::Inject(container);
  _presenter = container.Make<Presenter<IFreshLooksView>>();
}

void FreshLooksView::Start() {
  _presenter->RegisterView(*this);
}

void FreshLooksView::OnDestroy() {
  SubscreenView::OnDestroy();
  if (_presenter) _presenter->Dispose();
  SelectClicked.Clear();
}

void FreshLooksView::ClearCards() {
  // Both lists hold the same cards, so they are destroyed through one and then cleared from both.
  for (FreshLooksItemView* card : _itemViews) GetScene().Destroy(card);
  _itemViews.clear();
  _slots.clear();
}

void FreshLooksView::SetItems(int selectionIndex, const std::vector<FreshLookPtr>& looks, int wornIndex) {
  ClearCards();
  _looks = looks;
  _wornIndex = wornIndex;
  const int looksCount = static_cast<int>(_looks.size());
  const int cards = LoopedCarousel::CardCount(maxViewsLoaded, looksCount);
  _carousel.Reset(selectionIndex, looksCount, cards);
  hasLooks = cards > 0;
  _offset = _target = 0;
  for (int i = 0; i < cards; ++i) {
    auto& card = GetScene().Instantiate<FreshLooksItemView>("FreshLooks_item", itemContainer);
    // Wrapped, because the row may run past either end of the looks.
    card.ShowLook(_looks[static_cast<std::size_t>(_carousel.Wrap(_carousel.Min + i))]);
    _itemViews.push_back(&card);
    _slots.push_back(&card);
  }
  // What follows reads the middle slot and the selected look, and an empty carousel has neither.
  if (cards == 0) return;
  // The middle card is where the carousel starts, and its width is the distance over which a card grows.
  _resizeMargin = std::max(1.0, _slots[static_cast<std::size_t>(cards / 2)]->width());
  ShowName();
  SetMoving(false);
  Place();
}

void FreshLooksView::MarkSelectedAsOwned() {
  if (_looks.empty()) return;
  _looks[static_cast<std::size_t>(_carousel.Selection)]->SetOwned(true);
  if (FreshLooksItemView* nearest = NearestCard()) nearest->RefreshPrice();
}

// Null without cards. After Recycle the offset is under half a card, so it rounds to 0: with 21
// cards the answer is slot 10.
FreshLooksItemView* FreshLooksView::NearestCard() const {
  if (_slots.empty()) return nullptr;
  const auto middle = static_cast<std::size_t>(_carousel.Cards / 2);
  return _slots[std::min(middle + static_cast<std::size_t>(std::max(0L, std::lround(_offset))), _slots.size() - 1)];
}

void FreshLooksView::Select() {
  if (_looks.empty() || _moving || selectionWorn) return;
  RunIsolated([this] { SelectClicked.Raise(_carousel.Selection); });
}

void FreshLooksView::Scroll(int cards) {
  if (_looks.size() < 2) return;
  // Rounded first, so that a tap in mid-drag still ends on a whole card: from 0.3, one card on is
  // 1.
  _target = std::round(_target) + cards;
  SetMoving(true);
}

void FreshLooksView::Drag(double units) {
  if (_looks.size() < 2) return;
  _dragging = true;
  // Dragging 125 units at a spacing of 250 takes 0.5 off the offset, which moves the cards to the
  // right.
  _offset -= units / cardSpacing;
  _target = _offset;
  SetMoving(true);
  Recycle();
  Place();
}

void FreshLooksView::Release() {
  _dragging = false;
  // `_moving` stays set, so Update carries the carousel to the nearest card.
  _target = std::round(_offset);
}

void FreshLooksView::Update() {
  if (!_moving || _dragging) return;
  const double dt = GetScene().Loop().DeltaTime().count();
  // Capped at the whole distance: at a rate of 12, a frame of 0.1 seconds would otherwise
  // overshoot by a fifth.
  _offset += (_target - _offset) * std::min(1.0, dt * snapRate);
  // Easing only approaches the target, so the last bit is jumped.
  if (std::abs(_target - _offset) < 0.002) _offset = _target;
  Recycle();
  Place();
  if (_offset == _target && std::abs(_offset) < 1e-9) SetMoving(false);
}

void FreshLooksView::Recycle() {
  // At 0.6 the front card goes to the back and the offset becomes -0.4, so the other cards stay
  // where they were on screen. The target shifts as well, which keeps the distance left to travel.
  // Step comes first, since it brings in the look that the moved card shows.
  while (_offset >= 0.5 && !_slots.empty()) {
    _carousel.Step(+1);
    FreshLooksItemView* card = _slots.front();
    _slots.pop_front();
    _slots.push_back(card);
    card->ShowLook(_looks[static_cast<std::size_t>(_carousel.Max)]);
    _offset -= 1;
    _target -= 1;
    ShowName();
  }
  while (_offset <= -0.5 && !_slots.empty()) {
    _carousel.Step(-1);
    FreshLooksItemView* card = _slots.back();
    _slots.pop_back();
    _slots.push_front(card);
    card->ShowLook(_looks[static_cast<std::size_t>(_carousel.Min)]);
    _offset += 1;
    _target += 1;
    ShowName();
  }
}

void FreshLooksView::Place() {
  const double middle = itemContainer->width() / 2;
  for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
    FreshLooksItemView& card = *_slots[slot];
    // Slot 11 of 21 at an offset of 0.4 lies (11 - 10 - 0.4) * 250 = 150 units right of the
    // middle.
    const double fromMiddle = (static_cast<double>(slot) - _carousel.Cards / 2 - _offset) * cardSpacing;
    card.setX(middle + fromMiddle - card.width() / 2);
    card.setY((itemContainer->height() - card.height()) / 2);
    // The nearer the middle, the higher the card is stacked where neighbours overlap.
    card.setZ(-std::abs(fromMiddle));
    card.SetSizeFactor(1 - std::abs(fromMiddle) / _resizeMargin);
  }
}

void FreshLooksView::ShowName() {
  lookName = ToQt("\"" + _looks[static_cast<std::size_t>(_carousel.Selection)]->Product()->AvatarName() + "\"");
  selectionWorn = _carousel.Selection == _wornIndex;
}

void FreshLooksView::SetMoving(bool moving) {
  _moving = moving;
  nameVisible = !moving;
}

}  // namespace vorlix
