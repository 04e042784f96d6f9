// The daily bonus popup: one card for each day of the streak, and the collect button.
#pragma once

#include "modules/daily_bonus/IDailyBonusService.h"
#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IBalanceFXService;
class IBalanceModel;

class DailyBonusItemView : public Component {
  Q_OBJECT
  SHOWN(int, state, 0)
  SHOWN(QString, reward, {})
  SHOWN(int, day, 1)

public:
  void ShowState(DailyItemState itemState) { state = static_cast<int>(itemState); }
  void SetValue(std::int64_t value);
};

class DailyBonusView : public PopupScreenView {
  Q_OBJECT
  WIRED(QQuickItem*, itemsContainer)
  SHOWN(QString, awarded, {})
  SHOWN(int, streak, 1)

public:
  void SetParams(const std::any& paramsObject) override;
  void SetItems(int currentDay, int baseValue, const std::vector<double>& multipliers);
  /// The credit lands after the effect, also when the popup has closed by then.
  void TriggerChipsFx(std::int64_t bonusAward);

  Event<> CollectClicked;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  std::shared_ptr<Presenter<DailyBonusView>> _presenter;
  std::vector<DailyBonusItemView*> _items;
  IBalanceFXService* _effects = nullptr;
  IBalanceModel* _balances = nullptr;
  DailyBonusParams _params;
};

}  // namespace vorlix
