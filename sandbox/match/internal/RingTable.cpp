#include "sandbox/match/internal/RingTable.h"

namespace vorlix::sandbox::match {

RingTable::RingTable(const RingConfig& config, SeatRequest request, House& house)
    : Table({.Format = config.Format,
             .Blinds = {config.BigBlind / 2, config.BigBlind},
             .BuyInMin = config.BuyInMin,
             .BuyInMax = config.BuyInMax},
            std::move(request), house) {
  Open();
}

void RingTable::Tick() {
  Table::Tick();
  const auto satOutTooLong = [this](const Seat& seat) {
    return seat.SittingOutSince && Now() - *seat.SittingOutSince >= _house.Settings.SitOutLimit &&
           !_state.HasLiveHand(seat);
  };
  while (Seat* const seat = FindSeat(satOutTooLong)) {
    Send(*seat, Op::KickedOut);
    Leave(*seat);
  }
}

Seat& RingTable::Admit(const Connection& player) {
  const Chips buyIn = BuyInFor(player);
  std::string stakeId = OpenStake(player, buyIn);
  if (IsFull()) UnseatABot();
  Seat& seat = SeatPerson(player, std::move(stakeId), buyIn);
  SetSittingIn(seat, buyIn > 0);
  return seat;
}

/// As much as the table allows. Who cannot afford its minimum sits down without chips, and is offered some there.
Chips RingTable::BuyInFor(const Connection& player) const {
  const Chips balance = player.HasAccount() ? _house.Accounts.ChipBalance(player.UserId()) : _state.BuyInMax;
  return balance < _state.BuyInMin ? 0 : std::min(balance, _state.BuyInMax);
}

Chips RingTable::BotBuyIn() const {
  const double chips = static_cast<double>(_state.BuyInMax) * _house.Random->Range(0.5, 1.0);
  const Chips unit = std::max<Chips>(_state.Blinds.Small, 1);
  return std::max({static_cast<Chips>(chips) / unit * unit, _state.BuyInMin, unit});
}

/// One that has folded, if there is any, so that the hand goes on undisturbed.
void RingTable::UnseatABot() {
  Seat* const idle = FindSeat([this](const Seat& seat) { return seat.Bot && !_state.IsPlaying(seat); });
  CashOut(idle ? *idle : *FindSeat([](const Seat& seat) { return seat.Bot.has_value(); }));
}

void RingTable::Leave(Seat& seat) {
  // With no decision left to make there is nothing to fold to: the hand is played out, and its winnings paid.
  const bool committed = _state.HasLiveHand(seat) && (seat.Stack == 0 || _state.Hand->WentAllIn());
  if (committed) {
    Abandon(seat);
  } else {
    CashOut(seat);
  }
  Publish();
}

void RingTable::AddChips(Seat& seat, Chips amount) {
  // The debug panel tops up by a fixed sum, whatever the table's maximum.
  if (!_house.Settings.Debug) amount = std::min(amount, _state.BuyInMax - StakeOf(seat));
  const bool paid =
      amount > 0 && (seat.StakeId.empty() || _house.Accounts.BuyIn(seat.Profile.UserId, {seat.StakeId, amount}));
  if (!paid) return Table::AddChips(seat, amount);

  if (_state.HasLiveHand(seat)) {
    seat.PendingChips += amount;
  } else {
    if (seat.Stack == 0) SetSittingIn(seat, true);
    SetStack(seat.Number, seat.Stack + amount);
  }
  Publish();
}

void RingTable::AfterHand() {
  const auto isDone = [](const Seat& seat) { return seat.Abandoned || (seat.Bot && seat.Stack == 0); };
  while (Seat* const seat = FindSeat(isDone)) CashOut(*seat);
}

void RingTable::BeforeDeal() {
  for (auto& [number, seat] : _state.Seats) {
    if (seat.Stack == 0) SetSittingIn(seat, false);
  }
  while (WantsAnotherBot()) SeatBot(BotBuyIn());
}

}  // namespace vorlix::sandbox::match
