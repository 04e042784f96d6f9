// The looks shop: a looping carousel of cards that snaps to the look in its middle, with its name and a select button.
#pragma once

#include "modules/fresh_looks/IFreshLooksView.h"
#include "modules/fresh_looks/LoopedCarousel.h"
#include "ostrel/subscreens/view/SubscreenViews.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IAvatarService;

/// One look: its avatar, and its price, "FREE" or "OWNED".
class FreshLooksItemView : public Component {
  Q_OBJECT
  WIRED(QQuickItem*, avatarParent)
  TUNED(QString, freeText, QStringLiteral("FREE"))
  TUNED(QString, ownedText, QStringLiteral("OWNED"))
  TUNED(double, minSize, 0.8)
  TUNED(double, maxSize, 1)
  /// "star" when owned or free, else the price's currency.
  SHOWN(QString, currency, {})
  SHOWN(QString, cost, {})
  SHOWN(bool, loading, false)
  /// Between `minSize` and `maxSize`: the nearer the middle, the larger.
  SHOWN(double, size, 1)

public:
  void ShowLook(FreshLookPtr look);
  const FreshLookPtr& Look() const { return _look; }
  void RefreshPrice();
  void SetSizeFactor(double factor);

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _pendingLoad.Cancel(); }

private:
  void OnAvatarLoaded(QQuickItem* avatar);

  IAvatarService* _avatars = nullptr;
  FreshLookPtr _look;
  Subscription _pendingLoad;
  QQuickItem* _avatar = nullptr;
};

class FreshLooksView : public SubscreenView, public IFreshLooksView {
  Q_OBJECT
  WIRED(QQuickItem*, itemContainer)
  TUNED(int, maxViewsLoaded, 21)
  /// From one card's centre to the next, in design units.
  TUNED(double, cardSpacing, 250)
  /// How fast a released carousel settles, per second.
  TUNED(double, snapRate, 12)
  SHOWN(QString, lookName, {})
  /// The name and the halo, which hide while the carousel moves.
  SHOWN(bool, nameVisible, false)
  SHOWN(bool, hasLooks, false)
  /// The look in the middle is the one worn, which the button says in place of offering it.
  SHOWN(bool, selectionWorn, false)

public:
  void SetItems(int selectionIndex, const std::vector<FreshLookPtr>& looks, int wornIndex) override;
  void MarkSelectedAsOwned() override;
  Q_INVOKABLE void ClickBack() override { SelectPreviousSubscreen(); }

  /// The select button.
  Q_INVOKABLE void Select();
  /// Moves the carousel by whole cards, as the arrows and a tap on a side card do.
  Q_INVOKABLE void Scroll(int cards);
  /// A drag by that many design units, and its end.
  Q_INVOKABLE void Drag(double units);
  Q_INVOKABLE void Release();

  int SelectionIndex() const { return _carousel.Selection; }

protected:
  void Inject(Container& container) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void ClearCards();
  /// Moves a card from one end to the other while the offset is more than half a card out.
  void Recycle();
  void Place();
  void ShowName();
  void SetMoving(bool moving);
  FreshLooksItemView* NearestCard() const;

  std::shared_ptr<Presenter<IFreshLooksView>> _presenter;
  std::vector<FreshLookPtr> _looks;
  int _wornIndex = -1;
  /// In load order, and from left to right.
  std::vector<FreshLooksItemView*> _itemViews;
  std::deque<FreshLooksItemView*> _slots;
  LoopedCarousel _carousel;
  /// In cards: how far the carousel has moved past the selection, and where it is to settle.
  double _offset = 0;
  double _target = 0;
  bool _dragging = false;
  bool _moving = false;
  double _resizeMargin = 1;
};

}  // namespace vorlix
