// The scratch card popup: the card with its values under the coat, the result, and the ways to play on.
#pragma once

#include "modules/scratchers/IScratchersService.h"
#include "modules/scratchers/view/ScratchCardViews.h"
#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IBalanceFXService;
class IBalanceModel;

// The numbers are handed on unchanged as the item's int state, whose starting value of 0 is
// Inactive.
enum class ScratcherItemState { Inactive = 0, Won = 1, Almost = 2 };

class ScratcherItemView : public Component {
  Q_OBJECT
  SHOWN(QString, label, {})
  SHOWN(int, state, 0)

public:
  void SetState(ScratcherItemState itemState) { state = static_cast<int>(itemState); }
};

// Scratching starts disabled, and ResetScratcher leaves that flag alone, so it changes only
// through EnableScratch or a direct write to scratchEnabled.
class ScratcherView : public PopupScreenView {
  Q_OBJECT
  WIRED(QQuickItem*, itemsContainer)
  WIRED(vorlix::KstScratchCard*, card)
  WIRED(vorlix::Button*, buyButton)
  WIRED(vorlix::Button*, playAgainButton)
  SHOWN(bool, scratchEnabled, false)
  SHOWN(bool, revealed, false)
  SHOWN(bool, isWin, false)
  SHOWN(bool, isFreeTicket, false)
  SHOWN(bool, showPlayAgain, false)
  SHOWN(QString, prizeLabel, {})
  SHOWN(QString, ticketsLeft, {})

public:
  // Shown as the prize from ResetScratcher until RevealResult puts the ticket's own reward in its
  // place.
  static constexpr std::int64_t MaxPrizeValue = 100'000'000;

  // Positions are fractions of the card from 0 to 1, the same scale as the rectangles that the
  // mask raises.
  static std::vector<QPointF> GetKeyPoints();
  /// The cells before the last show values; the last shows the multiplier.
  std::size_t ValueCells() const { return _items.empty() ? 0 : _items.size() - 1; }

  void EnableScratch(bool value) { scratchEnabled = value; }
  void ResetScratcher();
  void SetValues(bool freeScratchersLeft, std::int64_t scratchersLeft, const ScratcherDataModel& ticket);
  // Call it after SetValues: the prize label uses the reward stored there, not the one in this
  // ticket.
  void RevealResult(bool freeScratchersLeft, std::int64_t scratchersLeft, const ScratcherDataModel& ticket);
  void SetScratchersLeft(std::int64_t count) { ticketsLeft = std::to_string(count); }
  void TriggerChipsFx(std::int64_t bonusAward);

  Event<> CloseClicked;
  Event<> BuyClicked;
  Event<> PlayAgainClicked;
  Event<> AllPointsErased;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  std::shared_ptr<Presenter<ScratcherView>> _presenter;
  // Not owned: these are children of itemsContainer, gathered once in Inject, so items added later
  // are not seen.
  std::vector<ScratcherItemView*> _items;
  // Both pointers are null until Inject has run, and TriggerChipsFx needs them.
  IBalanceFXService* _effects = nullptr;
  IBalanceModel* _balances = nullptr;
  bool _firstScratcher = true;
  std::int64_t _rewardValue = 0;
};

}  // namespace vorlix
