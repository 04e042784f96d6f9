// Fills the daily bonus popup from the last answer, and collects the bonus when the player taps.
#pragma once

#include "modules/daily_bonus/view/DailyBonusView.h"

namespace vorlix {

class SignalBus;

class DailyBonusPresenter final : public Presenter<DailyBonusView> {
public:
  DailyBonusPresenter(IDailyBonusService& service, SignalBus& bus) : _service(service), _bus(bus) {}

  void RegisterView(DailyBonusView& view) override;
  void Dispose() override;

private:
  void OnCollectClicked();

  IDailyBonusService& _service;
  SignalBus& _bus;
  Subscription _collect;
  bool _registered = false;
};

}  // namespace vorlix
