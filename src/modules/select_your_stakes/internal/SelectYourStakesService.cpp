/*
 * Loads the ring tables into the shared model and writes the chosen one into the poker model. The
 * view sits between the two steps: it offers the loaded list, then passes the picked table's id
 * and mode back. Loading reports through callbacks, while choosing sends no request and takes
 * effect at once.
 */
#include "modules/select_your_stakes/internal/SelectYourStakesService.h"

namespace vorlix {

SelectYourStakesService::SelectYourStakesService(ISelectYourStakesModel& model, IAuthenticationService& authentication,
                                                 PokerModel& poker, const dorrix::DorrixContext& backend,
                                                 DORRIXTools& tools)
    : _model(model), _authentication(authentication), _poker(poker), _client(backend), _tools(tools) {}

void SelectYourStakesService::GetAllAvailableTableConfigs(Action complete, Action errorCallback) {
  const auto fill = [this, complete](const auto& result) {
    // A reference to the model's own list, changed in place, so the caller finds the new tables
    // there when complete runs.
    std::vector<PokerTableOptionsVO>& list = _model.TableConfigList();
    list.clear();
    for (const dorrix::PokerV1ConfigModel& config : result.Model->data) list.push_back(ConvertTableConfig(config));
    // Tables that compare equal keep the order in which the backend sent them.
    std::stable_sort(list.begin(), list.end());
    Call(complete);
  };
  const auto fail = [errorCallback](const dorrix::DorrixBaseResult& result) {
    const dorrix::DorrixError error = result.DorrixError();
    OrlundLog::LogError("@{0}:: {1} failed :: - code: {2} - response: {3}", "SelectYourStakesService",
                        "GetAllAvailableTableConfigs", error.code ? std::to_string(error.code) : "",
                        error.message.value_or(""));
    // The exception is built and logged, not thrown; the caller learns of the failure through
    // errorCallback.
    OrlundLog::LogHandledException(SelectYourStakesFetchTableConfigException(
        "Select Your Stakes fetch table config failed. Check response - " + result.getResponseJson()));
    Call(errorCallback);
  };
  _client.getAvailableTableConfig(_authentication.CurrentSession().SessionToken(), {{"query", "{}"}},
                                  _tools.Judged(fill, fail));
}

void SelectYourStakesService::PopulatePokerRoomOptions(const std::string& tableId, const std::string& tableMode) {
  _poker.GameName = "Ring";
  _poker.GameType = "TexasHoldem";
  _poker.IsTournament = false;
  // The whole object is replaced, so nothing of an earlier choice remains. The debug flag is read
  // now, and a later change to MatchDebug needs another call.
  _poker.PokerRoomOptions =
      PokerMatchOptionDTO{.table_config_id = tableId, .table_config_mode = tableMode, .debug = _poker.MatchDebug};
}

PokerTableOptionsVO SelectYourStakesService::ConvertTableConfig(const dorrix::PokerV1ConfigModel& config) {
  // A missing buy-in gives default margins and missing texts become empty, so an incomplete table
  // still enters the list.
  const dorrix::PokerV1MarginsModel buyIn = config.buyin.value_or(dorrix::PokerV1MarginsModel{});
  return {.Id = config._id.value_or(""),
          .PokerMode = config.pokerMode.value_or(""),
          .BuyInMin = buyIn.min,
          .BuyInMax = buyIn.max,
          .Players = config.players,
          .SpeedMode = config.speedMode.value_or(""),
          .BettingStructure = config.bettingStructure.value_or(""),
          .BigBlind = config.bigBlind};
}

}  // namespace vorlix
