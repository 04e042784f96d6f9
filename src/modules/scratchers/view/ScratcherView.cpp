/*
 * Shows one ticket's round in the popup and raises clicks and the finished card as events. A round
 * goes through ResetScratcher, SetValues and then RevealResult, which relies on the reward that
 * SetValues stored. The cells are the children of itemsContainer in their order there, the last
 * one being the multiplier.
 */
#include "modules/scratchers/view/ScratcherView.h"

#include "modules/wallet/view/ChipsFXViews.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

// Chips are no money: a dollar sign belongs to prices alone.
std::string ChipsLabel(std::int64_t amount) {
  return FormattingTools::FormatCoins(amount) + " CHIPS!";
}

}  // namespace

std::vector<QPointF> ScratcherView::GetKeyPoints() {
  std::vector<QPointF> points;
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 4; ++r) {
      // Each cell is half the card wide and a quarter high. The first gets x of 0.125, 0.375 and
      // 0.25, and y of 0.0625, 0.1875 and 0.125. Two columns, four rows and five points a cell
      // make 40.
      const double x1 = (c + 0.25) * 0.5, x2 = (c + 0.75) * 0.5, xm = (c + 0.5) * 0.5;
      const double y1 = (r + 0.25) * 0.25, y2 = (r + 0.75) * 0.25, ym = (r + 0.5) * 0.25;
      points.insert(points.end(), {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}, {xm, ym}});
    }
  }
  return points;
}

void ScratcherView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _effects = &container.Get<IBalanceFXService>();
  _balances = &container.Get<IBalanceModel>();
  for (QQuickItem* const child : itemsContainer->childItems()) {
    // Children of another type are skipped, so they do not shift which cell gets which value.
    if (auto* const item = dynamic_cast<ScratcherItemView*>(child)) _items.push_back(item);
  }
  _subscriptions += card->AllPointsErased.Subscribe([this] { AllPointsErased.Raise(); });
  _presenter = container.Make<Presenter<ScratcherView>>();
}

void ScratcherView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] {
    StartClosePopup();
    CloseClicked.Raise();
  });
  OnClick(buyButton, [this] { BuyClicked.Raise(); });
  OnClick(playAgainButton, [this] { PlayAgainClicked.Raise(); });
  _presenter->RegisterView(*this);
}

void ScratcherView::OnDestroy() {
  PopupScreenView::OnDestroy();
  _presenter->Dispose();
}

void ScratcherView::ResetScratcher() {
  // The spots are handed over for the first card only; after that the card still has them, and
  // just its progress starts again.
  if (std::exchange(_firstScratcher, false)) {
    card->SetKeySpotsToErase(GetKeyPoints());
  } else {
    card->ResetScratchProgress();
  }
  card->mask->ResetMask();
  isWin = false;
  revealed = false;
  showPlayAgain = false;
  prizeLabel = ChipsLabel(MaxPrizeValue);
  for (ScratcherItemView* const item : _items) item->SetState(ScratcherItemState::Inactive);
}

void ScratcherView::SetValues(bool freeScratchersLeft, std::int64_t scratchersLeft, const ScratcherDataModel& ticket) {
  SetScratchersLeft(scratchersLeft);
  isFreeTicket = freeScratchersLeft;
  isWin = ticket.IsWin;
  _rewardValue = ticket.Reward;
  // Written as i + 1 < size because size - 1 would wrap to a huge number with no cells. Cells
  // beyond the ticket's values keep their old labels.
  for (std::size_t i = 0; i + 1 < _items.size() && i < ticket.Values.size(); ++i) {
    _items[i]->label = FormattingTools::FormatCoins(static_cast<std::int64_t>(ticket.Values[i]), CoinFormat::M_K_C);
  }
  if (!_items.empty()) _items.back()->label = std::to_string(ticket.Multiplier) + "X";
}

void ScratcherView::RevealResult(bool freeScratchersLeft, std::int64_t scratchersLeft,
                                 const ScratcherDataModel& ticket) {
  revealed = true;
  SetScratchersLeft(scratchersLeft);
  isFreeTicket = freeScratchersLeft;
  showPlayAgain = scratchersLeft > 0;
  prizeLabel = ChipsLabel(_rewardValue);
  // The prize before its multiplier: 300 at 3X gives 100, so the cells holding 100 are marked. A
  // multiplier of 0 skips the division and looks for 0.
  const std::int64_t matching = ticket.Multiplier == 0 ? 0 : ticket.Reward / ticket.Multiplier;
  const ScratcherItemState marked = ticket.IsWin ? ScratcherItemState::Won : ScratcherItemState::Almost;
  for (std::size_t i = 0; i + 1 < _items.size() && i < ticket.Values.size(); ++i) {
    if (static_cast<std::int64_t>(ticket.Values[i]) == matching) _items[i]->SetState(marked);
  }
  if (!_items.empty()) _items.back()->SetState(marked);
}

void ScratcherView::TriggerChipsFx(std::int64_t bonusAward) {
  QQuickItem* const origin = _items.empty() ? static_cast<QQuickItem*>(this) : _items.back();
  // The balance changes only when the effects service runs this action. It captures the balance
  // model and not the view, so it does not need the popup to be there still.
  _effects->TriggerChips(CentreOf(*origin), [&balances = *_balances, bonusAward] {
    balances.AdjustBalance(bonusAward, KSTBalanceType::CHIP);
  });
}

}  // namespace vorlix
