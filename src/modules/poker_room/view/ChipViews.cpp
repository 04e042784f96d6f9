/*
 * Turns amounts into chip stacks, pot texts and result panels, and times the chip animations. A
 * bet goes from TableChipsView through the seat's PlayerBetView to its ChipsStackView, which
 * splits it into coloured chips, and a completion callback travels along with it. That callback
 * also runs when nothing moves, so the routine that gathers bets can count them down to zero. The
 * pot list is rebuilt from PokerModel on request, while the result view shows one named panel at a
 * time.
 */
#include "modules/poker_room/view/ChipViews.h"

#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker_room/TableRules.h"
#include "modules/poker_room/internal/ChipSaleBuyer.h"
#include "modules/poker_room/view/SeatViews.h"
#include "modules/signals/PokerSignals.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Scene.h"

namespace vorlix {

using FormattingTools::FormatCoins;

// A negative or unchanged amount leaves the chips as they are, and `completed` still runs at once.
// Only a new amount above zero, with `shouldAnimate` and an animator set, holds it back until the
// shuffle has ended.
void ChipsStackView::SetAmount(std::int64_t value, bool shouldAnimate, Action completed) {
  if (value >= 0 && value != _amount) {
    _amount = value;
    Rebuild();
    if (value > 0 && shouldAnimate && animator) {
      animator->SetTrigger("ShuffleChips");
      // Animator and callback are parameters, not captures: a coroutine keeps its parameters in
      // its own frame, while the lambda object is gone after this statement.
      StartRoutine([](Animator& shuffling, Action done) -> Routine {
        co_await shuffling.Exited("Shuffling");
        if (done) done();
      }(*animator, std::move(completed)));
      return;
    }
  }
  if (completed) completed();
}

void ChipsStackView::Rebuild() {
  std::vector<std::int64_t> values;
  for (const QVariant& value : coinValues) values.push_back(value.toLongLong());
  QVariantList shown;
  if (_amount > 0) {
    const std::vector<TableRules::ChipGroup> groups = TableRules::SplitIntoChips(_amount, values, chipSlots);
    // The smallest chips lie at the bottom.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      // `Definition` is the index of the chip's value and picks the colour at the same index. With
      // three colours, index 3 falls back to white.
      const QVariant colour = group->Definition < static_cast<std::size_t>(coinColors.size())
                                  ? coinColors[static_cast<qsizetype>(group->Definition)]
                                  : QVariant(QColor(Qt::white));
      for (int i = 0; i < group->Count; ++i) shown.push_back(colour);
    }
  }
  chips = shown;
}

void PlayerBetView::SetChipsAmount(std::int64_t value, bool shouldAnimate, Action completed) {
  _amount = value;
  // A bet that goes keeps its text while it fades.
  if (value > 0) betText = FormatCoins(value, CoinFormat::M_K_C, DecimalAmount::Double);
  // Visibility depends on `_amount`, so this must follow the assignment above.
  UpdateVisibility();
  chipsStack->SetAmount(value, shouldAnimate, std::move(completed));
}

void PlayerBetView::SetVisible(bool visible) {
  _visible = visible;
  UpdateVisibility();
}

void PokerRoomPotView::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
}

void PokerRoomPotView::Start() {
  totalText = "";
  collapseButtonShown = false;
}

void PokerRoomPotView::DestroyEntries() {
  for (const ObjectRef& entry : _entries) GetScene().Destroy(entry);
  _entries.clear();
}

// Rows are thrown away and built anew on each call, and only while the list is open; the total is
// refreshed either way. Without a state or pots the list is closed as well.
void PokerRoomPotView::UpdateAllPots() {
  totalText = FormatCoins(_model->TotalPot(), CoinFormat::B_M_K_C, DecimalAmount::Single);
  DestroyEntries();
  const GameStatePtr state = _model->State();
  if (!state || !state->pots) {
    toggleAnimator->SetBool("PotOpen", false);
    _listOpen = false;
    collapseButtonShown = false;
    return;
  }
  collapseButtonShown = true;
  const auto& pots = *state->pots;
  for (int i = 0; i < std::ssize(pots); ++i) {
    if (!_listOpen) continue;
    // Taken before the new row exists, so that `front()` below is an older row. Pots 0, 1, 2 end
    // up as children in the order 2, 1, 0.
    const QList<QQuickItem*> earlier = container->childItems();
    auto& entry = GetScene().Instantiate<PotPanelEntryView>(*entryTemplate, container);
    entry.label = TableRules::PotLabel(i, static_cast<int>(pots.size()));
    entry.value = FormatCoins(pots[i].total, CoinFormat::B_M_K_C, DecimalAmount::Single);
    // The last pot goes on top.
    if (!earlier.isEmpty()) entry.stackBefore(earlier.front());
    _entries.emplace_back(&entry);
  }
}

void PokerRoomPotView::CollapseButtonClicked() {
  if (_listOpen) {
    _listOpen = false;
    toggleAnimator->SetBool("PotOpen", false);
    DestroyEntries();
  } else {
    // Must be set before UpdateAllPots, which builds rows only for an open list and may close it
    // again when there are no pots.
    _listOpen = true;
    toggleAnimator->SetBool("PotOpen", true);
    UpdateAllPots();
    container->setVisible(true);
  }
}

void PokerGameResultView::Inject(Container& container) {
  _poker = &container.Get<IPokerService>();
  _signals = &container.Get<SignalBus>();
  _model = &container.Get<PokerModel>();
  _products = container.TryGet<PokerProductsModel>();
  _buyer = container.TryGet<ChipSaleBuyer>();
}

void PokerGameResultView::Open(const char* which) {
  panel = which;
  animator->SetBool("Open", true);
}

void PokerGameResultView::Hide() {
  panel = "";
  animator->SetBool("Open", false);
}

void PokerGameResultView::ShowPlayerWin(std::int64_t potValue, const std::string& handName) {
  Open("win");
  CurrentPot = potValue;
  CurrentVillainWinner.clear();
  potText = FormatCoins(potValue, CoinFormat::B_M_K_C, DecimalAmount::Single);
  handNameText = handName;
}

void PokerGameResultView::ShowEnd(std::int64_t potValue, const std::string& winnerName, const std::string& handName) {
  Open("result");
  CurrentPot = potValue;
  CurrentVillainWinner = winnerName;
  potText = FormatCoins(potValue, CoinFormat::B_M_K_C, DecimalAmount::Single);
  // `replace` changes the string in place, so it works on a copy and the template keeps its "{0}"
  // for the next winner.
  QString format = winnerFormat;
  winnerText = format.replace("{0}", ToQt(winnerName));
  handNameText = handName;
}

void PokerGameResultView::ShowWaiting(bool dealtInNext) {
  waitingText = dealtInNext ? "You'll be dealt in next hand" : "Waiting for the next hand";
  Open("waiting");
}

void PokerGameResultView::ShowSitBackInPanel() {
  stackEmpty = _model->State() && _model->State()->stack == 0;
  Open("sitBackIn");
  // Undoes the lock that SitBackInClicked puts on the button.
  sitBackInClickable = true;
}

// Hides the whole panel whenever the sale can't be offered: in a tournament, without a products
// model, or when the SKU is absent or is no currency product.
void PokerGameResultView::ShowBigChipSalePanel() {
  if (_model->IsTournament || !_products) {
    Hide();
    return;
  }
  // The product and its text are kept after the first success. A failed lookup leaves `_chipSale`
  // null, so the next call searches again.
  if (!_chipSale) {
    const auto found = _products->RingGameProducts().find(chipSaleSku.toStdString());
    if (found == _products->RingGameProducts().end()) {
      Hide();
      return;
    }
    _chipSale = std::dynamic_pointer_cast<VirtualCurrencyProduct>(found->second);
    if (!_chipSale) {
      Hide();
      return;
    }
    const ProductPrice* price = _chipSale->Price();
    chipSaleInfo = ToQt(FormatCoins(_chipSale->BalanceAmount()) + " " + chipSaleButtonMessage.toStdString() + " " +
                        FormattingTools::FormatDollars(price ? price->amount : 0));
  }
  Open("chipSale");
}

void PokerGameResultView::OnBigChipSaleClick() {
  if (_chipSale && _buyer) _buyer->Buy(_chipSale, chipSaleSuccessMessage.toStdString());
}

void PokerGameResultView::SitBackInClicked() {
  // The stack is read again at the click, since it may have changed after the panel opened. When
  // it is empty the button stays clickable, and no sit-in is sent.
  if (_model->State() && _model->State()->stack == 0) {
    _model->RequestAddChips();
    return;
  }
  sitBackInClickable = false;
  _signals->Fire(PokerHandSitInSignal{.Trigger = "PokerRoom"});
  _poker->SendSit(true);
}

// The arguments are taken by value because the routine is still using its frame after the caller
// has moved on.
Routine TableChipsView::AnimateChipsToPot(std::vector<PokerModel::SeatAmmountPair> betsToPot, SeatLookup seats) {
  auto pending = std::make_shared<int>(0);
  for (const PokerModel::SeatAmmountPair& pair : betsToPot) {
    PokerSeatView* const seat = seats(pair.seat);
    if (!seat) continue;
    // Counted before the call, because an unchanged amount runs the callback inside
    // SetChipsAmount. With one unchanged and one new bet the count goes 1, 0, 1, and back to 0
    // after the shuffle.
    ++*pending;
    seat->BetView().SetChipsAmount(pair.ammount, true, [pending] { --*pending; });
  }
  // Passes straight away if no bet had a seat view. The counter is shared, so a callback can still
  // reach it after this routine's frame is gone.
  co_await WaitUntil([pending] { return *pending <= 0; });
  animator->SetInteger("ChipsState", 0);
  co_await animator->Entered("ChipsInPot");
}

void TableChipsView::AnimateChipsToPlayer(const std::vector<PokerModel::SeatAmmountPair>& winners,
                                          const SeatLookup& seats, Action onCompleted) {
  // Every seat is emptied first, so that bets of seats that win nothing don't stay on the table.
  // Only then do the winners get their amounts.
  for (int seat = 1; seat <= TableRules::MaxNumberOfSeats; ++seat) {
    if (PokerSeatView* const view = seats(seat)) view->BetView().SetChipsAmount(0, false);
  }
  QVariantList winning;
  for (const PokerModel::SeatAmmountPair& pair : winners) {
    if (PokerSeatView* const view = seats(pair.seat)) view->BetView().SetChipsAmount(pair.ammount, false);
    winning.push_back(pair.seat);
  }
  winnerSeats = winning;
  animator->SetInteger("ChipsState", 1);
  // A second pot finds the pile where the first left it, so it starts the flight again.
  animator->SetTrigger("NextPot");
  StartRoutine([](Animator& pile, Action done) -> Routine {
    co_await pile.Exited("ChipsToPlayer");
    if (done) done();
  }(*animator, std::move(onCompleted)));
}

// Awaitable form of the overload above: its callback sets a shared flag, and the routine waits for
// that flag.
Routine TableChipsView::AnimateChipsToPlayer(std::vector<PokerModel::SeatAmmountPair> winners, SeatLookup seats) {
  auto done = std::make_shared<bool>(false);
  AnimateChipsToPlayer(winners, seats, [done] { *done = true; });
  co_await WaitUntil([done] { return *done; });
}

}  // namespace vorlix
