// The last status of the hourly bonus that the backend gave, with its server time kept running on the local clock.
#pragma once

#include "platform/runtime/Clock.h"

namespace vorlix {

class IHourlyBonusDataModel {
public:
  virtual ~IHourlyBonusDataModel() = default;

  /// The server's time now: the time last stored plus what the local clock has counted since.
  virtual UtcTime CurrentTime() const = 0;
  virtual void SetCurrentTime(UtcTime serverTime) = 0;

  UtcTime NextBonusTime{};
  bool Ready = false;
  int UpTo = 0;
  /// -1 when the status names no such prize.
  int InstantPrize = -1;
  int MysteryPrize = -1;
  /// A status has been loaded since start-up or the last logout.
  bool DataSet = false;

  Seconds TimeLeft() const { return NextBonusTime - CurrentTime(); }
};

class HourlyBonusDataModel final : public IHourlyBonusDataModel {
public:
  explicit HourlyBonusDataModel(const IClock& clock) : _clock(clock) {}

  UtcTime CurrentTime() const override {
    return _serverTime + std::chrono::round<std::chrono::microseconds>(_clock.RealTime() - _stamp);
  }
  void SetCurrentTime(UtcTime serverTime) override {
    _serverTime = serverTime;
    _stamp = _clock.RealTime();
  }

private:
  const IClock& _clock;
  UtcTime _serverTime{};
  Seconds _stamp{};
};

}  // namespace vorlix
