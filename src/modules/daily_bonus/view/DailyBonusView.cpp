/*
 * Shows the daily bonus popup's cards and credits the collected chips. Injection gathers the cards
 * and makes the presenter, Start registers the view with it, and OnDestroy disposes of it before
 * calling the `Closed` callback from the popup's parameters.
 */
#include "modules/daily_bonus/view/DailyBonusView.h"

#include "modules/wallet/view/ChipsFXViews.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/utils/FormattingTools.h"

namespace vorlix {

void DailyBonusItemView::SetValue(std::int64_t value) {
  reward = FormattingTools::FormatCoins(value);
}

void DailyBonusView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _effects = &container.Get<IBalanceFXService>();
  _balances = &container.Get<IBalanceModel>();
  // The order of the child items decides the day numbers, so the scene must list the cards from
  // the first day on. Children of other types are skipped.
  for (QQuickItem* const child : itemsContainer->childItems()) {
    if (auto* const item = dynamic_cast<DailyBonusItemView*>(child)) _items.push_back(item);
  }
  _presenter = container.Make<Presenter<DailyBonusView>>();
}

void DailyBonusView::SetParams(const std::any& paramsObject) {
  // Throws std::bad_any_cast when the popup is opened with anything but DailyBonusParams.
  _params = std::any_cast<const DailyBonusParams&>(paramsObject);
}

void DailyBonusView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] {
    // One button both collects and closes. The event is raised first, while the popup is not yet
    // closing.
    CollectClicked.Raise();
    StartClosePopup();
  });
  _presenter->RegisterView(*this);
}

void DailyBonusView::OnDestroy() {
  PopupScreenView::OnDestroy();
  _presenter->Dispose();
  Call(_params.Closed);
}

void DailyBonusView::SetItems(int currentDay, int baseValue, const std::vector<double>& multipliers) {
  const std::vector<std::int64_t> values = DailyBonusValues(baseValue, multipliers);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const int index = static_cast<int>(i);
    _items[i]->day = index + 1;
    // With currentDay 3, cards 1 and 2 are Active, card 3 is Today and the rest are Inactive. With
    // 0, every card is Inactive.
    _items[i]->ShowState(index < currentDay - 1    ? DailyItemState::Active
                         : index == currentDay - 1 ? DailyItemState::Today
                                                   : DailyItemState::Inactive);
    // A card without a value keeps its previous reward text and logs its own error; surplus values
    // are ignored.
    if (i < values.size()) {
      _items[i]->SetValue(values[i]);
    } else {
      OrlundLog::LogError("Receiving less rewards than days");
    }
  }
}

void DailyBonusView::TriggerChipsFx(std::int64_t bonusAward) {
  awarded = FormattingTools::FormatCoins(bonusAward);
  // Captures the balance model and the amount but not `this`, since the view may be gone when the
  // effect ends. The model must outlive the effect.
  _effects->TriggerChips(CentreOf(*closeButton), [&balances = *_balances, bonusAward] {
    balances.AdjustBalance(bonusAward, KSTBalanceType::CHIP);
  });
}

}  // namespace vorlix
