/*
 * Reports the daily and hourly bonuses, gifts, the machine, settings, gigs and level gains. Each
 * constructor subscribes its handlers, and each handler joins the common general, balance and
 * progression values with what its own signal adds. Screens follow one pattern: the trigger starts
 * a load measurement and the enter event ends it and reports the milliseconds. Each aggregator has
 * its own measurement, so screens of different features do not disturb each other. Keys joined in
 * one event must be distinct, because a repeated one throws.
 */
#include "modules/analytics/internal/Aggregators.h"
#include "modules/gigs/IGigsService.h"
#include "modules/signals/BonusSignals.h"
#include "modules/signals/GigSignals.h"
#include "modules/signals/MachineSignals.h"
#include "modules/signals/PokerSignals.h"
#include "modules/signals/SettingsSignals.h"
#include "ostrel/balance/IBalanceModel.h"

namespace vorlix {
namespace {

constexpr char DailyBonus[] = "DAILYBONUS";
constexpr char HourlyBonus[] = "HOURLYBONUS";
constexpr char Gift[] = "GIFT";
constexpr char Machine[] = "MMACHINE";
constexpr char Settings[] = "SETTINGS";
constexpr char Gigs[] = "GIGS";

/// The figures of one of the machine's own records, with its base prizes also under the names of the rewards.
AnalyticData MachineMap(const MMAnalyticSignal& record) {
  AnalyticData map;
  // The record's entries go out under their own keys, so a new entry in a record reaches the event
  // without a change here.
  for (const auto& [key, value] : record.Data) map.Append(key, value);
  // A max_base_prize of 500 is sent twice, as max_base_prize and as max_base_reward. A prize
  // missing from the record gets no second name. The first pair is spelled out because it gives
  // the list its element type, which the second then takes.
  for (const auto& [prize, reward] :
       {std::pair{"max_base_prize", "max_base_reward"}, {"min_base_prize", "min_base_reward"}}) {
    // String views compare the text of the keys, whatever string type the record uses, without
    // building a string for each.
    const auto found = std::ranges::find(record.Data, std::string_view(prize),
                                         [](const auto& entry) { return std::string_view(entry.first); });
    if (found != record.Data.end()) map.Append(reward, found->second);
  }
  return map;
}

/// What an event about one gig adds.
AnalyticData GigKeys(const IGig& gig) {
  // Joined with GigsDatapoints by the callers, so none of these keys may appear there.
  return {{"gig_id", gig.Key()},
          {"gig_number", gig.Number()},
          {"metric", gig.Metric()},
          {"target", gig.Target()},
          {"reward_currency", gig.Reward().Currency},
          {"reward_amount", gig.Reward().Amount}};
}

}  // namespace

DailyBonusAnalyticsAggregator::DailyBonusAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                             IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  // Handlers outlive this constructor, so they must hold a copy of this local lambda, which [=]
  // gives them. Handlers that touch members themselves also capture this. What is passed in may
  // not repeat login_streak or a common key.
  const auto datapoints = [this](AnalyticData added = {}) {
    return Concat({{{"login_streak", _currentLoginStreak}}, Progressive(), std::move(added)});
  };
  On<DailyBonusTriggeredSignal>({DailyBonus, "TRIGGER"}, [=, this](const DailyBonusTriggeredSignal& signal) {
    // Stored before the datapoints are built, so the trigger event has the new streak. The later
    // events repeat it, since only this handler sets it. It is 0 until then.
    _currentLoginStreak = signal.LoginStreak;
    StartLoadMeasurement();
    return datapoints();
  });
  On<DailyBonusDisplayedSignal>({DailyBonus, "ENTER"}, [=, this](const auto&) {
    // The measurement is reset by the reading, so an enter event without a new trigger counts from
    // the start of the app.
    return datapoints({{"load_ms", EndLoadMeasurement()}});
  });
  On<DailyBonusTapCollectSignal>({DailyBonus, "BUTTON", "CLICK"}, [=](const auto&) {
    return datapoints({{"ui_element", "daily_bonus_collect"}});
  });
  On<DailyBonusRewardSignal>({DailyBonus, "REWARD"}, [=](const DailyBonusRewardSignal& signal) {
    return datapoints({{"chips_gained", signal.ChipsGained}});
  });
  On<DailyBonusClosedSignal>({DailyBonus, "CLOSE"}, [=](const auto&) { return datapoints(); });
}

HourlyBonusAnalyticsAggregator::HourlyBonusAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                               IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  // The same scheme as for the daily bonus, but with no streak to remember. The handlers again
  // copy the lambda.
  const auto datapoints = [this](AnalyticData added = {}) { return Concat({Progressive(), std::move(added)}); };
  On<HourlyBonusTriggeredSignal>({HourlyBonus, "TRIGGER"}, [=, this](const auto&) {
    StartLoadMeasurement();
    return datapoints();
  });
  On<HourlyBonusEnteredSignal>({HourlyBonus, "ENTER"}, [=, this](const auto&) {
    return datapoints({{"load_ms", EndLoadMeasurement()}});
  });
  On<HourlyBonusCollectedSignal>({HourlyBonus, "BUTTON", "CLICK"}, [=](const auto&) {
    return datapoints({{"ui_element", "hourly_bonus_collect"}});
  });
  On<HourlyBonusRewardedSignal>({HourlyBonus, "REWARD"}, [=](const HourlyBonusRewardedSignal& signal) {
    return datapoints({{"chips_gained", signal.ChipsGained}});
  });
  On<HourlyBonusClosedSignal>({HourlyBonus, "CLOSE"}, [=](const auto&) { return datapoints(); });
}

GiftAnalyticsAggregator::GiftAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                 IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  On<GiftClaimedSignal>({Gift, "REWARD"}, [this](const GiftClaimedSignal& signal) {
    // An absent amount becomes null and is still sent, so the reward_amount key is in every
    // claimed gift's event.
    const dorrix::JsonValue amount = signal.giftAmount ? dorrix::JsonValue(*signal.giftAmount) : nullptr;
    AnalyticData data =
        Concat({Progressive(),
                {{"trigger", signal.giftCode}, {"reward_currency", signal.giftCurrency}, {"reward_amount", amount}}});
    // Chips and gold are also reported under keys of their own: 500 of "chip" gives reward_amount
    // 500 and chips_gained 500. Any other currency adds neither key. An absent amount is null here
    // too.
    if (signal.giftCurrency == "chip") data.Append("chips_gained", amount);
    if (signal.giftCurrency == "gold") data.Append("gold_gained", amount);
    return data;
  });
  // Shares group and code with a successful claim and differs by the subcode, so the two are told
  // apart by "FAIL".
  On<GiftClaimFailedSignal>({Gift, "REWARD", "FAIL"}, [this](const GiftClaimFailedSignal& signal) {
    return Concat(
        {Progressive(), {{"trigger", signal.giftCode}, {"error", AnalyticDataUtils::Optional(signal.reason)}}});
  });
}

VizizarododEzoveveAnalyticsAggregator::VizizarododEzoveveAnalyticsAggregator(SignalBus& bus,
                                                                             GeneralDataAnalyticsAggregator& general,
                                                                             IAnalyticsService& analytics,
                                                                             const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  On<VizizarododEzoveveTriggeredSignal>({Machine, "TRIGGER"}, [this](const auto&) {
    StartLoadMeasurement();
    return Progressive();
  });
  On<VizizarododEzoveveEnteredSignal>({Machine, "ENTER"}, [this](const auto&) {
    return Concat({Progressive(), {{"load_ms", EndLoadMeasurement()}}});
  });
  On<VizizarododEzoveveClosedSignal>({Machine, "CLOSE"}, [this](const auto&) { return Progressive(); });
  On<MMConfigSignal>({Machine, "CONFIGURATION", "CLICK"}, [this](const MMConfigSignal& record) {
    // The record's keys are not fixed here, so they must not match a common one such as level or
    // platform, or Concat throws.
    return Concat({MachineMap(record), Progressive()});
  });
  On<MMDropRequestedSignal>({Machine, "BUTTON", "CLICK"}, [this](const MMDropRequestedSignal& record) {
    return Concat({MachineMap(record), Progressive()});
  });
  On<MMCollectedSignal>({Machine, "REWARD"}, [this](const MMCollectedSignal& record) {
    // The currency is a constant added here, so the record itself must not hold a reward_currency.
    return Concat({MachineMap(record), Progressive(), {{"reward_currency", "Chips"}}});
  });
}

SettingsAnalyticsAggregator::SettingsAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                         IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  On<SettingsTriggeredSignal>({Settings, "TRIGGER"}, [this](const auto&) {
    StartLoadMeasurement();
    return Progressive();
  });
  On<SettingsEnteredSignal>({Settings, "ENTER"}, [this](const auto&) {
    // Both the common values and the load time are taken at the moment of entry, not at the
    // trigger.
    return Concat({Progressive(), {{"load_ms", EndLoadMeasurement()}}});
  });
  On<SettingsClickedSignal>({Settings, "BUTTON", "CLICK"}, [this](const SettingsClickedSignal& signal) {
    return Concat({Progressive(), {{"ui_element", signal.uiElement}, {"action", signal.action}}});
  });
  On<SettingsClosedSignal>({Settings, "CLOSE"}, [this](const auto&) { return Progressive(); });
}

GigsAnalyticsAggregator::GigsAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                 IAnalyticsService& analytics, const IClock& clock, IGigsService& gigs)
    : Aggregator(bus, general, analytics, clock), _gigs(gigs) {
  On<GigsConfiguredSignal>({Gigs, "CONFIGURATION"}, [this](const auto&) { return GigsDatapoints(); });
  On<GigsPanelTriggeredSignal>({Gigs, "TRIGGER"}, [this](const auto&) {
    StartLoadMeasurement();
    return GigsDatapoints();
  });
  On<GigsPanelOpenSignal>({Gigs, "ENTER"}, [this](const auto&) {
    // The time runs from the panel's trigger. The configuration event does not touch the
    // measurement.
    return Concat({GigsDatapoints(), {{"load_ms", EndLoadMeasurement()}}});
  });
  On<GigsPanelClosedSignal>({Gigs, "CLOSE"}, [this](const auto&) { return GigsDatapoints(); });
  On<GigMilestoneAchievedSignal>({Gigs, "MILESTONE"}, [this](const GigMilestoneAchievedSignal& signal) {
    // The gig is dereferenced directly, so the signal must carry one. The same holds for
    // completion and reward below.
    return Concat({GigsDatapoints(), GigKeys(*signal.Gig)});
  });
  On<GigCompletedSignal>({Gigs, "COMPLETE"}, [this](const GigCompletedSignal& signal) {
    return Concat({GigsDatapoints(), GigKeys(*signal.Gig)});
  });
  On<GigRewardCollectedSignal>({Gigs, "REWARD"}, [this](const GigRewardCollectedSignal& signal) {
    AnalyticData data = Concat({GigsDatapoints(), GigKeys(*signal.Gig)});
    const GigReward& reward = signal.Gig->Reward();
    // Adds the amount again under the currency's own key, as with gifts, but compares with the
    // balance type constants. A reward in another currency is described by reward_currency and
    // reward_amount alone.
    if (reward.Currency == KSTBalanceType::CHIP) data.Append("chips_gained", reward.Amount);
    if (reward.Currency == KSTBalanceType::GOLD) data.Append("gold_gained", reward.Amount);
    return data;
  });
  On<AllGigsCompletedSignal>({Gigs, "COMPLETEALL"}, [this](const auto&) { return GigsDatapoints(); });
}

AnalyticData GigsAnalyticsAggregator::GigsDatapoints() const {
  const GeneralDataAnalyticsAggregator& general = _generalDataAggregator;
  // The count is the size of the service's list at the moment of the event, not a stored total.
  return Concat({{{"total_gigs", static_cast<int>(_gigs.Gigs().size())}},
                 Progressive(),
                 general.GetTournamentDatapoints(),
                 general.GetPokerDatapoints()});
}

ProgressionsAnalyticsAggregator::ProgressionsAnalyticsAggregator(SignalBus& bus,
                                                                 GeneralDataAnalyticsAggregator& general,
                                                                 IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  On<LevelUpSignal>({"PROGRESSION", "LEVELUP"}, [this](const LevelUpSignal& signal) {
    // Refers to the member through this. The constructor's parameter of the same name is not
    // captured and could not be used here.
    const GeneralDataAnalyticsAggregator& general = _generalDataAggregator;
    // Level and balances are read when the signal is handled. The gains stand beside them as
    // separate keys and are not added to the balances here.
    return Concat({Progressive(),
                   general.GetTournamentDatapoints(),
                   general.GetPokerDatapoints(),
                   {{"chips_gained", signal.ChipsGained}, {"gold_gained", signal.GoldGained}}});
  });
}

}  // namespace vorlix
