// What every feature's aggregator shares: its subscriptions, the way it sends an event, and the load measurement.
//
//   On<GiftClaimFailedSignal>({"GIFT", "REWARD", "FAIL"}, [this](const auto& signal) {
//     return Concat({Progressive(), {{"trigger", signal.giftCode}, {"error", Optional(signal.reason)}}});
//   });
#pragma once

#include "modules/analytics/GeneralDataAnalyticsAggregator.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

struct EventName {
  std::string Group;
  std::optional<std::string> Code;
  std::optional<std::string> Subcode;
};

/// Lives as long as the container, and never unsubscribes.
class Aggregator {
protected:
  Aggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general, IAnalyticsService& analytics, const IClock& clock)
      : _bus(bus), _generalDataAggregator(general), _analyticsService(analytics), _clock(clock) {}

  /// Sends the event that `build` makes of each such signal.
  template <class Signal, class Build>
  void On(EventName name, Build build) {
    _subscriptions += _bus.Subscribe<Signal>(
        [this, name = std::move(name), build = std::move(build)](const Signal& signal) { Send(name, build(signal)); });
  }

  void Send(const EventName& name, AnalyticData data) {
    _analyticsService.ProcessAnalyticSignal({name.Group, name.Code, name.Subcode, std::move(data)});
  }

  static AnalyticData Concat(std::initializer_list<AnalyticData> maps) { return AnalyticDataUtils::ConcatData(maps); }

  /// General, balance and progression: what most features report.
  AnalyticData Progressive() const {
    return Concat({_generalDataAggregator.GetGeneralDatapoints(), _generalDataAggregator.GetBalanceDatapoints(),
                   _generalDataAggregator.GetProgressionDatapoints()});
  }

  void StartLoadMeasurement() { _loadingTimeSeconds = _clock.RealTime(); }
  /// Milliseconds since the measurement began, or since the app started when none did.
  int EndLoadMeasurement() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(_clock.RealTime() - _loadingTimeSeconds);
    _loadingTimeSeconds = {};
    return static_cast<int>(elapsed.count());
  }
  /// Rounded, halves to even.
  long MillisecondsSinceStart() const {
    return std::lrint(std::chrono::duration<double, std::milli>(_clock.RealTime()).count());
  }

  SignalBus& _bus;
  GeneralDataAnalyticsAggregator& _generalDataAggregator;
  IAnalyticsService& _analyticsService;
  const IClock& _clock;
  Subscriptions _subscriptions;

private:
  Seconds _loadingTimeSeconds{};
};

}  // namespace vorlix
