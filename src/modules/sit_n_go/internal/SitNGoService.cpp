/*
 * Moves tournaments from the backend into the shared model, and the chosen one from there into the
 * poker model. A fetch converts each backend record with ConvertTableConfig, sorts the list and
 * only then calls the completion callback, so that callback can read the finished list.
 * PopulatePokerRoomOptions is a separate, later step that sends no request itself.
 */
#include "modules/sit_n_go/internal/SitNGoService.h"

#include <cmath>

namespace vorlix {
namespace {

/// Toward zero, and within the range of the type, where a plain cast of a huge value would be undefined.
std::int64_t WholeChips(double value) {
  // Just below the type's maximum of about 9.22e18, so the clamped double still fits: 1e300
  // becomes 9.2e18. NaN and the infinities never reach the cast and give 0.
  constexpr double Limit = 9.2e18;
  return std::isfinite(value) ? static_cast<std::int64_t>(std::clamp(value, -Limit, Limit)) : 0;
}

}  // namespace

SitNGoService::SitNGoService(ISitNGoModel& model, IAuthenticationService& authentication, PokerModel& poker,
                             const dorrix::DorrixContext& backend, DORRIXTools& tools)
    : _model(model), _authentication(authentication), _poker(poker), _client(backend), _tools(tools) {}

void SitNGoService::GetAllAvailableSitNGoConfigs(Action complete, Action errorCallback) {
  const auto fill = [this, complete](const auto& result) {
    std::vector<PokerSitNGoOptionsVO>& list = _model.TableConfigList();
    // Emptied only when an answer is being stored, which is how a failure leaves the old list in
    // place. References to the old entries are invalid from here on.
    list.clear();
    for (const dorrix::PokerV1SitAndGoConfigModel& config : result.Model->data) {
      list.push_back(ConvertTableConfig(config));
    }
    // Stable, so tournaments that compare as equal keep the backend's order.
    std::stable_sort(list.begin(), list.end());
    Call(complete);
  };
  const auto fail = [errorCallback](const dorrix::DorrixBaseResult& result) {
    // A code of 0 is logged as empty text, as is an absent message.
    const dorrix::DorrixError error = result.DorrixError();
    OrlundLog::LogError("@{0}:: {1} failed :: - code: {2} - response: {3}", "SitNGoService",
                        "GetAllAvailableSitNGoConfigs", error.code ? std::to_string(error.code) : "",
                        error.message.value_or(""));
    OrlundLog::LogHandledException(SitNGoFetchTableConfigException(
        "SitNGo fetch table config failed. Check response - " + result.getResponseJson()));
    Call(errorCallback);
  };
  _client.getAvailableSiteAndGoConfig(_authentication.CurrentSession().SessionToken(), {{"query", "{}"}},
                                      _tools.Judged(fill, fail));
}

void SitNGoService::PopulatePokerRoomOptions(const PokerSitNGoOptionsVO& options) {
  _poker.GameName = "Tournament";
  _poker.GameType = "TexasHoldem";
  _poker.IsTournament = true;
  _poker.TournamentName = "SitNGo";
  _poker.TournamentType = "Freezeout";
  _poker.PokerSitNGoOptions = options;
  // Replaced as a whole, so nothing of an earlier choice remains in it. The debug setting is the
  // one value taken from the poker model rather than from the tournament.
  _poker.PokerRoomOptions = PokerMatchOptionDTO{
      .table_config_id = options.Id, .table_config_mode = options.PokerMode, .debug = _poker.MatchDebug};
}

PokerSitNGoOptionsVO SitNGoService::ConvertTableConfig(const dorrix::PokerV1SitAndGoConfigModel& config) {
  // Texts that the backend left out become empty strings, so an empty Id means that the record had
  // none.
  PokerSitNGoOptionsVO option{.Id = config._id.value_or(""),
                              .PokerMode = config.pokerMode.value_or(""),
                              .BuyIn = config.buyin,
                              .Players = config.players,
                              .SpeedMode = config.speedMode.value_or(""),
                              .BettingStructure = config.bettingStructure.value_or("")};
  // Prizes keep the backend's order, whatever their positions.
  for (const dorrix::PokerV1PrizesModel& prize : config.prizes) {
    option.Prizes.push_back({.Position = prize.position, .Value = WholeChips(prize.value)});
  }
  return option;
}

}  // namespace vorlix
