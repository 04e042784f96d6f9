/*
 * Reports the player's way from the lobby through table configuration to the table, and then the
 * hands played there. Trigger signals store where the step came from and start the load
 * measurement, and the matching enter signals report both. Every event is built on one shared set
 * of general, balance, tournament and progression values, with the poker group added for events at
 * the table. There is a single load measurement for lobby, configuration and table, so the latest
 * trigger is the one that counts.
 */
#include "modules/analytics/internal/Aggregators.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/backend/JsonBridge.h"

namespace vorlix {
namespace {

constexpr char Poker[] = "POKER";
using AnalyticDataUtils::Optional;

}  // namespace

PokerRoomAnalyticsAggregator::PokerRoomAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                           IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  // For signals whose own fields are not reported. On copies it into each subscription, so it may
  // be a local of the constructor.
  const auto roomAndPoker = [this](const auto&) { return GetPokerRoomDatapoints(true); };

  On<PokerLobbyTileClickedSignal>({"LOBBY", "BUTTON", "CLICK"}, [this](const auto&) {
    // Ended by the lobby's enter event below. A configuration or table trigger in between would
    // restart it.
    StartLoadMeasurement();
    return Concat({GetPokerRoomDatapoints(false), {{"ui_element", "poker_rooms"}}});
  });
  On<PokerLobbyEnterSignal>({Poker, "LOBBY", "ENTER"}, [this](const auto&) {
    // Where and why are constants here, because the tile click stores nothing but the time.
    return Concat({GetPokerRoomDatapoints(false),
                   {{"from_where", "lobby"}, {"trigger", "tile"}, {"load_ms", EndLoadMeasurement()}}});
  });
  On<PokerTableConfigTriggerSignal>(
      {Poker, "CONFIGURATION", "TRIGGER"}, [this](const PokerTableConfigTriggerSignal& signal) {
        // The enter signal's handler takes both values from these fields, so this signal has to
        // come first. Until then they are empty texts.
        _currentConfigurationTriggeredFrom = signal.FromWhere;
        _currentConfigurationTrigger = signal.Trigger;
        // Replaces any running measurement. A configuration trigger at 10 s, a table trigger at 12
        // s and a table entry at 13 s report 1000 ms for the table.
        StartLoadMeasurement();
        return Concat({GetPokerRoomDatapoints(false), {{"from_where", signal.FromWhere}, {"trigger", signal.Trigger}}});
      });
  On<PokerTableConfigEnterSignal>({Poker, "CONFIGURATION", "ENTER"}, [this](const auto&) {
    return Concat({GetPokerRoomDatapoints(false),
                   {{"from_where", _currentConfigurationTriggeredFrom},
                    {"trigger", _currentConfigurationTrigger},
                    {"load_ms", EndLoadMeasurement()}}});
  });
  On<PokerTableConfigSuccessSignal>({Poker, "CONFIGURATION", "SUCCESS"},
                                    [this](const PokerTableConfigSuccessSignal& signal) {
                                      // The poker group must stay out of this event. It has its
                                      // own table_id, table_speed, table_big_blind,
                                      // table_min_buyin, table_max_buyin and table_total_seats
                                      // once a game state exists, and Concat throws on a repeated
                                      // key. The values sent here are those of the signal.
                                      return Concat({GetPokerRoomDatapoints(false),
                                                     {{"tournament_first_prize", Optional(signal.FirstPrize)},
                                                      {"tournament_second_prize", Optional(signal.SecondPrize)},
                                                      {"table_id", signal.Id},
                                                      {"table_speed", signal.Speed},
                                                      {"table_big_blind", signal.BigBlind},
                                                      {"table_min_buyin", signal.MinBuyIn},
                                                      {"table_max_buyin", Optional(signal.MaxBuyIn)},
                                                      {"table_total_seats", signal.TotalSeats}}});
                                    });
  On<PokerTableTriggerSignal>({Poker, "TABLE", "TRIGGER"}, [this](const PokerTableTriggerSignal& signal) {
    // Kept apart from the configuration's pair, so a table entry reports its own trigger even when
    // a configuration came before it.
    _currentTableTriggeredFrom = signal.FromWhere;
    _currentTableTrigger = signal.Trigger;
    StartLoadMeasurement();
    return Concat({GetPokerRoomDatapoints(false), {{"from_where", signal.FromWhere}, {"trigger", signal.Trigger}}});
  });
  On<PokerTableEnterSignal>({Poker, "TABLE", "ENTER"}, [this](const PokerTableEnterSignal& signal) {
    return Concat({GetPokerRoomDatapoints(true),
                   {{"from_where", _currentTableTriggeredFrom},
                    {"trigger", _currentTableTrigger},
                    {"load_ms", EndLoadMeasurement()},
                    {"chips_used", signal.ChipsUsed}}});
  });
  On<PokerHandBeginSignal>({Poker, "HAND", "BEGIN"}, roomAndPoker);
  On<PokerHandActionSignal>({Poker, "HAND", "ACTION"}, [this](const PokerHandActionSignal& signal) {
    // The preselected action comes from the last pre-action signal, not from this one, and is null
    // before the first.
    return Concat({GetPokerRoomDatapoints(true),
                   {{"action", signal.Action},
                    {"timer_left_ms", signal.TimerLeft},
                    {"timer_total_ms", signal.TimerTotal},
                    {"chips_used", Optional(signal.ChipsUsed)},
                    {"action_preselected", Optional(_lastActionPreselected)},
                    {"total_pot_contribution", Optional(signal.PotContribution)}}});
  });
  On<PokerHandPreActionSignal>({Poker, "HAND", "PREACTION"}, [this](const PokerHandPreActionSignal& signal) {
    // Remembered for the action events, which are reported with it.
    _lastActionPreselected = signal.ActionPreselected;
    return Concat({GetPokerRoomDatapoints(true),
                   {{"action_preselected", signal.ActionPreselected},
                    {"timer_left_ms", signal.TimerLeft},
                    {"timer_total_ms", signal.TimerTotal},
                    {"chips_used", Optional(signal.ChipsUsed)},
                    {"total_pot_contribution", Optional(signal.PotContribution)}}});
  });
  On<PokerHandCompleteSignal>({Poker, "HAND", "COMPLETE"}, [this](const PokerHandCompleteSignal& signal) {
    return Concat({GetPokerRoomDatapoints(true),
                   {{"level_xp_gained", signal.LevelXPGained},
                    {"chips_gained", signal.ChipsGained},
                    {"rake", signal.Rake},
                    {"hand_shown", Optional(signal.HandShown)},
                    {"total_pot_contribution", signal.PotContribution}}});
  });
  On<PokerHandSitOutSignal>({Poker, "HAND", "SITOUT"}, [this](const PokerHandSitOutSignal& signal) {
    return Concat({GetPokerRoomDatapoints(true), {{"sitout_trigger", signal.Trigger}}});
  });
  On<PokerHandSitInSignal>({Poker, "HAND", "SITIN"}, [this](const PokerHandSitInSignal& signal) {
    return Concat({GetPokerRoomDatapoints(true), {{"sitin_trigger", signal.Trigger}}});
  });
  On<PokerTableExitSignal>({Poker, "TABLE", "EXIT"}, roomAndPoker);
  On<PokerHandAddChipsSignal>({Poker, "ADDCHIPS", "CLICK"}, roomAndPoker);
  // On fixes the event's name when subscribing, but here the code and subcode come with each
  // signal, so the name is built at the time of sending.
  _subscriptions += _bus.Subscribe<PokerTablePopupSignal>([this](const PokerTablePopupSignal& signal) {
    Send({"POPUP", signal.EventCode, signal.Action},
         Concat({GetPokerRoomDatapoints(signal.AddPokerData), ToSdkMap(signal.Data.ToJson())}));
  });
}

// An empty map stands in for the poker group when it is not wanted and adds nothing. Even when
// wanted, the group lacks the hand and table keys while there is no game state.
AnalyticData PokerRoomAnalyticsAggregator::GetPokerRoomDatapoints(bool withPokerData) const {
  const GeneralDataAnalyticsAggregator& general = _generalDataAggregator;
  return Concat({withPokerData ? general.GetPokerDatapoints() : AnalyticData{}, general.GetGeneralDatapoints(),
                 general.GetBalanceDatapoints(), general.GetTournamentDatapoints(),
                 general.GetProgressionDatapoints()});
}

}  // namespace vorlix
