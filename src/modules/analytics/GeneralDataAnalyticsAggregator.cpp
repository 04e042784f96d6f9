/*
 * Builds groups of named values from the live state of the player, device, balances, progression
 * and poker model, and joins such groups into the data of one event. Each getter reads its sources
 * at the moment of the call and keeps nothing, so two calls may differ. The login type is the one
 * reported value held here: it is set from outside and comes out with the general group. Callers
 * pick the groups they need and pass them to ConcatData, which refuses a repeated key, so groups
 * that travel together must keep their key names distinct.
 */
#include "modules/analytics/GeneralDataAnalyticsAggregator.h"

#include <fmt/format.h>

#include "modules/account/KstUser.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/progressions/Progression.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "platform/runtime/Clock.h"

namespace vorlix {
namespace {

/// Each card's rank and suit, each followed by a comma.
std::string CardText(const std::vector<CardDTO>& cards) {
  std::string text;
  // A rank "A" with suit "h" and a rank "T" with suit "s" give "Ah,Ts,". The last comma stays, and
  // no cards give an empty text.
  for (const CardDTO& card : cards) text += card.rank + card.suit + ",";
  return text;
}

}  // namespace

GeneralDataAnalyticsAggregator::GeneralDataAnalyticsAggregator(IBalanceModel& balances, IUserModel& users,
                                                               IDeviceInfoService& deviceInfo,
                                                               IProgressionsModel& progressions,
                                                               const ProgressionsConfig& progressionsConfig,
                                                               PokerModel& poker, const IClock& clock)
    : _balanceModel(balances),
      _userModel(users),
      _deviceInfoService(deviceInfo),
      _progressionsModel(progressions),
      _progressionsConfig(progressionsConfig),
      _pokerModel(poker),
      _clock(clock) {}

AnalyticData GeneralDataAnalyticsAggregator::GetGeneralDatapoints() const {
  const DeviceInfoModel& device = _deviceInfoService.GetDeviceInfo();
  // The cast is on a pointer, so a user of another kind gives null instead of an exception. That
  // user is reported as "vlx", just like one whose IsKestrin() is false.
  const auto* kstUser = dynamic_cast<const IKstUser*>(&_userModel.User());
  return {
      {"user_id", _userModel.User().Id()},
      {"platform", device.Platform},
      {"operating_system", device.OperatingSystemFamily + " " + device.OsVersion},
      {"language", device.Language},
      {"country", device.Country},
      {"client_timezone", UtcOffsetText(_clock.UtcOffset())},
      {"app_mode", kstUser && kstUser->IsKestrin() ? "kst" : "vlx"},
      {"login_type", AnalyticDataUtils::Optional(LastLoginType)},
  };
}

AnalyticData GeneralDataAnalyticsAggregator::GetBalanceDatapoints() const {
  return {{"chips_balance", _balanceModel.GetBalance("chip")}, {"gold_balance", _balanceModel.GetBalance("gold")}};
}

AnalyticData GeneralDataAnalyticsAggregator::GetProgressionDatapoints() const {
  const Progression* progression = _progressionsModel.GetProgression(_progressionsConfig.DefaultId);
  // Takes a pointer to a member so that the null check is written once for all three figures.
  // Without a progression the keys are still sent, each with a null value.
  const auto value = [progression](int Progression::*field) {
    return progression ? dorrix::JsonValue(progression->*field) : dorrix::JsonValue(nullptr);
  };
  return {{"level", value(&Progression::Level)},
          {"level_xp", value(&Progression::Current)},
          {"level_xp_total", value(&Progression::Total)}};
}

AnalyticData GeneralDataAnalyticsAggregator::GetTournamentDatapoints() const {
  return {{"tournament_type", _pokerModel.TournamentType}, {"tournament_name", _pokerModel.TournamentName}};
}

AnalyticData GeneralDataAnalyticsAggregator::GetPokerDatapoints() const {
  AnalyticData data{{"game_name", _pokerModel.GameName}, {"game_type", _pokerModel.GameType}};
  // The key is left out, not sent as null, while there is no match.
  if (_pokerModel.Match()) data.Append("match_id", _pokerModel.Match()->Id);
  const GameStatePtr& state = _pokerModel.State();
  // The hand and table values all come from the game state, so without one the group ends here
  // with two or three keys. With a match and a state it has 21.
  if (!state) return data;
  const TableConfigDTO& table = state->table_config;
  // The loop walks a temporary that lives until the loop ends and that nothing else holds, so its
  // values can be moved out.
  for (auto& [key, value] : AnalyticData{
           {"hand_id", state->hand_id},
           {"hand_street", state->table_street},
           {"hand_community", CardText(state->table)},
           {"hand_pocket", CardText(state->hand)},
           {"hand_name", state->hand_name},
           {"table_id", table.id},
           {"table_speed", table.speed_mode},
           {"table_big_blind", table.big_blind},
           {"table_min_buyin", table.buyin_min},
           {"table_max_buyin", table.buyin_max},
           {"table_bet_limit", table.bet_limit},
           {"table_total_seats", table.max_players},
           {"table_used_seats", static_cast<int>(state->players.size())},
           {"pot", state->pots_total},
           {"button_position", state->dealer_seat},
           {"player_position", state->seat},
           {"chips_balance_table", state->stack},
           {"total_bots", state->total_bots},
       }) {
    data.Append(key, std::move(value));
  }
  return data;
}

namespace AnalyticDataUtils {

AnalyticData ConcatData(std::initializer_list<AnalyticData> maps) {
  AnalyticData merged;
  for (const AnalyticData& map : maps) {
    for (const auto& [key, value] : map) {
      // Checked before the entry is added, so a clash is reported instead of one group's value
      // hiding another's.
      if (merged.contains(key)) throw std::logic_error("Two datapoint groups hold the key \"" + key + '"');
      merged.Append(key, value);
    }
  }
  return merged;
}

// The test is for presence, not for the number: a present 0 stays 0, and only an absent value
// becomes null.
dorrix::JsonValue Optional(const std::optional<double>& value) {
  return value ? dorrix::JsonValue(*value) : dorrix::JsonValue(nullptr);
}

dorrix::JsonValue Optional(const std::optional<std::string>& value) {
  return value ? dorrix::JsonValue(*value) : dorrix::JsonValue(nullptr);
}

}  // namespace AnalyticDataUtils

}  // namespace vorlix
