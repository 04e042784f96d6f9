// Fetches the Sit-n-Go tournaments that the backend offers, and stores the player's choice in the poker model.
#pragma once

#include "dorrix/poker/DorrixPokerClient.h"
#include "modules/poker/PokerModel.h"
#include "modules/sit_n_go/ISitNGoService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

// Built to be logged as a handled exception rather than thrown; its own type tells this failure
// from others in the log.
struct SitNGoFetchTableConfigException : HandledException {
  using HandledException::HandledException;
};

class SitNGoModel final : public ISitNGoModel {
public:
  // Hands out the live list, not a copy: the service refills it in place, and a reader that holds
  // the reference sees the change.
  std::vector<PokerSitNGoOptionsVO>& TableConfigList() override { return _tableConfigList; }

private:
  std::vector<PokerSitNGoOptionsVO> _tableConfigList;
};

// Holds references to the model, the session source, the poker model and the tools, so all of them
// must outlive it. The client is its own, built from the backend context.
class SitNGoService final : public ISitNGoService {
public:
  SitNGoService(ISitNGoModel& model, IAuthenticationService& authentication, PokerModel& poker,
                const dorrix::DorrixContext& backend, DORRIXTools& tools);

  void GetAllAvailableSitNGoConfigs(Action complete, Action errorCallback) override;
  // Takes a tournament already converted, usually one from the model's list.
  void PopulatePokerRoomOptions(const PokerSitNGoOptionsVO& options) override;

  /// A prize's fraction is dropped.
  static PokerSitNGoOptionsVO ConvertTableConfig(const dorrix::PokerV1SitAndGoConfigModel& config);

private:
  ISitNGoModel& _model;
  IAuthenticationService& _authentication;
  PokerModel& _poker;
  dorrix::DorrixPokerClient _client;
  DORRIXTools& _tools;
};

}  // namespace vorlix
