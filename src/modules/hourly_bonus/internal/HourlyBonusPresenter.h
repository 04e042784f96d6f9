// Drives the hourly bonus widget: shows the countdown, claims the bonus and credits the chips once they have landed.
#pragma once

#include "modules/hourly_bonus/HourlyBonusDataModel.h"
#include "modules/hourly_bonus/IHourlyBonusService.h"
#include "modules/hourly_bonus/view/HourlyBonusView.h"

namespace vorlix {

class IBalanceModel;
class IPopupService;
class IScreenManager;

class HourlyBonusPresenter final : public Presenter<HourlyBonusView> {
public:
  static constexpr char BonusType[] = "instantPrize";

  HourlyBonusPresenter(IScreenManager& screens, IPopupService& popups, IHourlyBonusService& service,
                       IHourlyBonusDataModel& model, IBalanceModel& balances, SignalBus& bus);

  void RegisterView(HourlyBonusView& view) override;
  void Dispose() override;

  /// The dialog's text; the minutes are whole ones.
  static std::string NextBonusMessage(int prize, std::int64_t minutes);

private:
  enum class Response { SUCCESS, FAILURE, PENDING };

  void OnStatusResponseReceived();
  void OnCountDownTimerExpired();
  void OnCollectButtonClicked();
  void OnClaimResponseReceived();
  void OnNothingAwarded();
  void OnClaimResponseError();
  void SetPendingStatus();
  void SetFailureStatus();

  IScreenManager& _screens;
  IPopupService& _popups;
  IHourlyBonusService& _service;
  IHourlyBonusDataModel& _model;
  IBalanceModel& _balances;
  SignalBus& _bus;
  bool _isBonusAvailable = false;
  bool _wasCollectTriggerSet = false;
  Response _statusFetchResponse = Response::PENDING;
};

}  // namespace vorlix
