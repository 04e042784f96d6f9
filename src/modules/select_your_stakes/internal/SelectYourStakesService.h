// Fetches the ring tables that the backend offers, and stores the player's choice in the poker model.
#pragma once

#include "dorrix/poker/DorrixPokerClient.h"
#include "modules/poker/PokerModel.h"
#include "modules/select_your_stakes/ISelectYourStakesService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

struct SelectYourStakesFetchTableConfigException : HandledException {
  using HandledException::HandledException;
};

// Hands out its list by mutable reference: the service fills it and the view reads it.
class SelectYourStakesModel final : public ISelectYourStakesModel {
public:
  std::vector<PokerTableOptionsVO>& TableConfigList() override { return _tableConfigList; }

private:
  std::vector<PokerTableOptionsVO> _tableConfigList;
};

class SelectYourStakesService final : public ISelectYourStakesService {
public:
  SelectYourStakesService(ISelectYourStakesModel& model, IAuthenticationService& authentication, PokerModel& poker,
                          const dorrix::DorrixContext& backend, DORRIXTools& tools);

  void GetAllAvailableTableConfigs(Action complete, Action errorCallback) override;
  // Overwrites the poker model's game name, game type, tournament flag and room options, without
  // looking the id up in the list.
  void PopulatePokerRoomOptions(const std::string& tableId, const std::string& tableMode) override;

  // Static and without side effects, so it needs neither a model nor a backend.
  static PokerTableOptionsVO ConvertTableConfig(const dorrix::PokerV1ConfigModel& config);

private:
  // Held by reference, so the model, authentication, poker model and tools must outlive the
  // service; the client is its own member.
  ISelectYourStakesModel& _model;
  IAuthenticationService& _authentication;
  PokerModel& _poker;
  dorrix::DorrixPokerClient _client;
  DORRIXTools& _tools;
};

}  // namespace vorlix
