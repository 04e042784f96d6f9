// Keeps the hourly bonus's status from the backend, and a timer for the moment that the next bonus is ready.
#pragma once

#include "dorrix/bonus/DorrixBonusClient.h"
#include "modules/hourly_bonus/HourlyBonusDataModel.h"
#include "modules/hourly_bonus/IHourlyBonusService.h"
#include "platform/runtime/Application.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;
class IUserService;

class HourlyBonusService final : public IHourlyBonusService {
public:
  static constexpr char BonusType[] = "hourlyBonus";

  HourlyBonusService(const dorrix::DorrixContext& backend, DORRIXTools& tools, IAuthenticationService& authentication,
                     IUserService& users, IHourlyBonusDataModel& model, FrameLoop& loop, Application& application);

  void GetBonusStatus(bool forceGet, Action callback, Action onError) override;
  void ClaimBonus(const std::string& bonusType, Action callback, Action errorCallback) override;

  /// Public for the tests, which have no backend to map from.
  void MapHourlyCheckResponseModel(const dorrix::BonusV1MultiBonus& status);

private:
  void OnReady();
  void OnAppFocus(bool hasFocus);
  void ArmTimer(Seconds due);

  dorrix::ServiceClient<dorrix::DorrixBonus> _client;
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  IHourlyBonusDataModel& _model;
  FrameLoop& _loop;
  Subscription _timer;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
