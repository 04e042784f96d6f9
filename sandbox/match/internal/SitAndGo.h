// A one-table tournament: it starts when it is full, the blinds rise, and the last players standing share the prizes.
#pragma once

#include "sandbox/match/internal/Table.h"

namespace vorlix::sandbox::match {

class SitAndGo final : public Table {
public:
  SitAndGo(SitAndGoConfig config, SeatRequest request, House& house);

  /// Also while it holds a result that its player may still come back for.
  bool IsInPlay() const override { return _results.empty() || HasPeople() || HoldsResults(); }
  bool IsDeserted() const override;
  /// A player who has finished is told the result once more, in case the connection lost it.
  void Join(const std::shared_ptr<Connection>& player, const std::string& lastBroadcastId,
            const Action& answer) override;

private:
  bool HasRoom() const override { return !IsOpen() && !IsFull(); }
  Seat& Admit(const Connection& player) override;
  void Welcome(Seat& seat) override;
  void Leave(Seat& seat) override;
  void AfterHand() override;
  void BeforeDeal() override;
  bool IsDealtIn(const Seat& seat) const override { return seat.Stack > 0; }
  /// The table offers no way to sit back in, so a player who is there is only ever passed over.
  bool SitsOutAfterTimeOut(const Seat& seat) const override { return !seat.Link; }
  Chips StakeOf(const Seat& /*seat*/) const override { return _config.BuyIn; }
  /// The buy-in goes back, as to one who leaves the waiting room.
  Chips StakeWhenClosed(const Seat& seat) const override { return StakeOf(seat); }

  bool HoldsResults() const { return !_results.empty() && Now() - _lastResultAt <= _house.Settings.SeatHold; }
  void AnnounceWaitingRoomSoon();
  void AnnounceWaitingRoom();
  void Start();
  /// Gives the seats the lowest places that are still open. Those who tie share the best of them, and the prizes of
  /// them all evenly; the odd chips go one each to the lowest seat numbers.
  void Finish(const std::vector<Seat*>& tied);

  SitAndGoConfig _config;
  Seconds _startedAt{};
  std::vector<int> _missedTheStart;
  /// The messages that told people their places, by player key.
  std::map<std::string, std::string> _results;
  Seconds _lastResultAt{};
};

}  // namespace vorlix::sandbox::match
