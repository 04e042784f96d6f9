// A cash game: people come and go as they like, and the chips on the table are chips from their balances.
#pragma once

#include "sandbox/match/internal/Table.h"

namespace vorlix::sandbox::match {

class RingTable final : public Table {
public:
  RingTable(const RingConfig& config, SeatRequest request, House& house);

  void Tick() override;

private:
  bool HasRoom() const override { return !IsFull() || _state.BotCount() > 0; }
  Seat& Admit(const Connection& player) override;
  void Welcome(Seat& seat) override { Publish(&seat); }
  void Leave(Seat& seat) override;
  void AddChips(Seat& seat, Chips amount) override;
  void AfterHand() override;
  void BeforeDeal() override;
  bool IsDealtIn(const Seat& seat) const override { return !seat.SittingOutSince && (seat.Bot || seat.Link); }
  bool SitsOutAfterTimeOut(const Seat& /*seat*/) const override { return true; }
  Chips StakeOf(const Seat& seat) const override { return seat.Stack + seat.PendingChips; }

  Chips BuyInFor(const Connection& player) const;
  Chips BotBuyIn() const;
  void UnseatABot();
  void CashOut(Seat& seat) { RemoveSeat(seat, StakeOf(seat)); }
};

}  // namespace vorlix::sandbox::match
