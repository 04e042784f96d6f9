// The dashboard's hourly bonus widget: a countdown that turns into a collect button.
#pragma once

#include "ostrel/controls/view/TimerView.h"
#include "ostrel/utils/Presenter.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IBalanceFXService;
class IFeatureConfigModel;
class SignalBus;

enum class HourlyViewStates { Pending = 0, Countdown = 1, Collect = 2, Unavailable = 3 };

class HourlyBonusView : public Component {
  Q_OBJECT
  WIRED(vorlix::TimerView*, timer)
  WIRED(vorlix::Animator*, animator)
  WIRED(vorlix::Button*, button)
  TUNED(QString, stateParameter, QStringLiteral("State"))
  TUNED(QString, featureKey, QStringLiteral("hourlyBonus.isEnabled"))

public:
  void ShowState(HourlyViewStates state);
  /// Counts that many milliseconds down.
  void SetTimer(std::int64_t milliseconds);
  /// `onComplete` runs as the chips land, and never when they cannot fly.
  void TriggerChipsFx(Action onComplete);
  bool IsFeatureActive() const;

  Event<> CollectButtonClicked;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnButtonClicked();

  std::shared_ptr<Presenter<HourlyBonusView>> _presenter;
  IBalanceFXService* _effects = nullptr;
  const IFeatureConfigModel* _featureConfig = nullptr;
  SignalBus* _bus = nullptr;
};

}  // namespace vorlix
