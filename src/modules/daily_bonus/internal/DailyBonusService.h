// Asks the backend for the daily bonus and for its streak multipliers.
#pragma once

#include "dorrix/bonus/DorrixBonusClient.h"
#include "modules/daily_bonus/IDailyBonusService.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;

class DailyBonusService final : public Feature, public IDailyBonusService {
public:
  // Serves both as the type of the bonus that is posted and as the key of its config, so a change
  // here moves both requests.
  static constexpr char BonusType[] = "dailyBonus";

  DailyBonusService(std::string isActiveKey, const dorrix::DorrixContext& backend, DORRIXTools& tools,
                    IAuthenticationService& authentication);

  // Hands out a reference to the member, so a caller that keeps it sees later fetches and
  // collections change the value.
  const std::optional<DailyBonusDataModel>& DailyBonus() const override { return _dailyBonus; }
  const std::optional<DailyBonusConfigModel>& DailyBonusConfig() const override { return _dailyBonusConfig; }
  void FetchDailyBonus(Action callback, Action errorCallback) override;
  void GetDailyBonusConfig(Action callback, Action errorCallback) override;
  void CollectDailyBonus() override;

private:
  dorrix::ServiceClient<dorrix::DorrixBonus> _client;
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  // Replaced whole by each fetch, whether it succeeds or fails; collecting alters it in place.
  std::optional<DailyBonusDataModel> _dailyBonus;
  std::optional<DailyBonusConfigModel> _dailyBonusConfig;
};

}  // namespace vorlix
