// Money on the table: a stack of chips, the pot panel and its rows, the result panel, and the chip pile that moves
// bets.
#pragma once

#include <QColor>
#include <QVariantList>

#include "modules/poker/PokerModel.h"
#include "ostrel/store_products/StoreProduct.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class ChipSaleBuyer;
class IPokerService;
class PokerModel;
class PokerProductsModel;
class PokerSeatView;
class SignalBus;

/// An amount drawn as chips by denomination; the values run from the largest to the smallest.
class ChipsStackView : public Component {
  Q_OBJECT
  TUNED(QVariantList, coinValues, {})
  TUNED(QVariantList, coinColors, {})
  TUNED(int, chipSlots, 10)
  TUNED(vorlix::Animator*, animator, nullptr)
  /// The colours of the chips shown, bottom first.
  SHOWN(QVariantList, chips, {})

public:
  void SetAmount(std::int64_t value, bool shouldAnimate, Action completed = {});
  std::int64_t GetChipsAmount() const { return _amount; }

protected:
  void Start() override { Rebuild(); }

private:
  void Rebuild();

  std::int64_t _amount = 0;
};

/// The label and chips of what a player has bet in this round.
class PlayerBetView : public Component {
  Q_OBJECT
  WIRED(vorlix::ChipsStackView*, chipsStack)
  SHOWN(QString, betText, {})
  SHOWN(bool, shown, false)

public:
  void SetChipsAmount(std::int64_t value, bool shouldAnimate, Action completed = {});
  void SetVisible(bool visible);
  std::int64_t Amount() const { return _amount; }

private:
  void UpdateVisibility() { shown = _visible && _amount > 0; }

  bool _visible = true;
  std::int64_t _amount = 0;
};

class PotPanelEntryView : public Component {
  Q_OBJECT
  SHOWN(QString, label, {})
  SHOWN(QString, value, {})
};

/// The total pot, and on demand the list of the main and side pots, the last one on top.
class PokerRoomPotView : public Component {
  Q_OBJECT
  WIRED(QQmlComponent*, entryTemplate)
  WIRED(QQuickItem*, container)
  WIRED(vorlix::Animator*, toggleAnimator)
  SHOWN(QString, totalText, {})
  SHOWN(bool, collapseButtonShown, false)

public:
  Q_INVOKABLE void UpdateAllPots();
  Q_INVOKABLE void CollapseButtonClicked();
  bool IsListOpen() const { return _listOpen; }

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  void DestroyEntries();

  PokerModel* _model = nullptr;
  bool _listOpen = false;
  std::vector<ObjectRef> _entries;
};

/// The panel over the own seat that tells the outcome of a hand, or what to do next.
class PokerGameResultView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  /// Which panel shows: "", "waiting", "win", "result", "sitBackIn", "allIn" or "chipSale".
  SHOWN(QString, panel, {})
  SHOWN(QString, potText, {})
  SHOWN(QString, winnerText, {})
  SHOWN(QString, handNameText, {})
  SHOWN(QString, chipSaleInfo, {})
  /// What the waiting panel says of when the player is dealt in again.
  SHOWN(QString, waitingText, {})
  SHOWN(bool, sitBackInClickable, true)
  /// The seat has no chips: the way back in is to add some, and the button says so.
  SHOWN(bool, stackEmpty, false)
  TUNED(QString, chipSaleSku, QStringLiteral("kstBigChipSaleSku1"))
  TUNED(QString, chipSaleButtonMessage, QStringLiteral("chips for"))
  TUNED(QString, chipSaleSuccessMessage, QStringLiteral("Your chips are in your account!"))
  TUNED(QString, winnerFormat, QStringLiteral("WINNER: {0}"))

public:
  void Hide();
  void ShowPlayerWin(std::int64_t potValue, const std::string& handName);
  void ShowEnd(std::int64_t potValue, const std::string& winnerName, const std::string& handName);
  /// `dealtInNext` for a seat that has no part in this hand, or has given it up to sit out, and is taken again.
  void ShowWaiting(bool dealtInNext = false);
  void ShowSitBackInPanel();
  void ShowAllInPanel() { Open("allIn"); }
  void ShowBigChipSalePanel();
  Q_INVOKABLE void OnBigChipSaleClick();
  Q_INVOKABLE void SitBackInClicked();

  std::int64_t CurrentPot = 0;
  std::string CurrentVillainWinner;

protected:
  void Inject(Container& container) override;

private:
  void Open(const char* which);

  IPokerService* _poker = nullptr;
  SignalBus* _signals = nullptr;
  PokerModel* _model = nullptr;
  PokerProductsModel* _products = nullptr;
  ChipSaleBuyer* _buyer = nullptr;
  std::shared_ptr<VirtualCurrencyProduct> _chipSale;
};

/// The chips of a betting round gathering into the pot, and each pot going to its winners.
class TableChipsView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  /// The seats (1 to 9) that the current pot goes to, for the look to fly chips at.
  SHOWN(QVariantList, winnerSeats, {})

public:
  using SeatLookup = std::function<PokerSeatView*(int seat)>;

  Routine AnimateChipsToPot(std::vector<PokerModel::SeatAmmountPair> betsToPot, SeatLookup seats);
  void AnimateChipsToPlayer(const std::vector<PokerModel::SeatAmmountPair>& winners, const SeatLookup& seats,
                            Action onCompleted);
  Routine AnimateChipsToPlayer(std::vector<PokerModel::SeatAmmountPair> winners, SeatLookup seats);
  void SetChipsWithPlayers() { animator->SetInteger("ChipsState", 2); }
};

}  // namespace vorlix
