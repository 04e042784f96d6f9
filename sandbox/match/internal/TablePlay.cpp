// The play of a table's hands: dealing, turns, time-outs and pauses.
#include <fmt/format.h>

#include <cmath>

#include "platform/runtime/Text.h"
#include "sandbox/match/internal/Table.h"

namespace vorlix::sandbox::match {

using holdem::Hand;
using holdem::Move;

namespace {

/// From the highest card down, with two letters to a card.
std::string SpellForStatistics(holdem::Cards cards) {
  std::ranges::stable_sort(cards, std::greater(), &holdem::Card::Rank);
  return text::ReplaceAll(fmt::to_string(fmt::join(ListOf(cards, &holdem::Card::Name), " ")), "10", "T");
}

PlayedHand RecordOf(const Seat& seat, const Hand& hand) {
  PlayedHand record{.UserId = seat.Profile.UserId, .Won = hand.PlayerAt(seat.Number).Won};
  if (record.Won > 0 && hand.EndedInShowdown()) {
    record.WinningHand = SpellForStatistics(BestFive(hand.PlayerAt(seat.Number).Hole, hand.Board()));
    record.WinningHandValue = hand.ValueOf(seat.Number).Score;
  }
  return record;
}

/// The first player on that seat or after it, round the table.
int DealerFrom(int seat, const std::vector<holdem::Player>& players) {
  const auto dealer = std::ranges::lower_bound(players, seat, {}, &holdem::Player::Seat);
  return (dealer == players.end() ? players.front() : *dealer).Seat;
}

void CheckOrFold(Hand& hand) {
  hand.Act(hand.ActiveSeat(), {hand.ActiveOptions().ToCall > 0 ? Move::Kind::Fold : Move::Kind::Check});
}

}  // namespace

void Table::TryToDeal() {
  BeforeDeal();
  std::vector<holdem::Player> players;
  for (const auto& [number, seat] : _state.Seats) {
    if (IsDealtIn(seat)) players.push_back({number, seat.Stack, seat.SittingOutSince.has_value()});
  }
  if (players.size() < 2 || !HasPeople()) return;

  for (const holdem::Player& player : players) _state.Seats.at(player.Seat).DealtIn = true;
  const bool scripted = _request.Rigged && _state.HandsDealt == 0;
  _dealerSeat = DealerFrom(scripted ? _request.Rigged->DealerSeat : _dealerSeat + 1, players);
  _state.Hand.emplace(std::move(players), _dealerSeat, _state.Blinds, *_house.Random,
                      scripted ? _request.Rigged->Cards : std::exchange(_house.NextDeal, {}));
  ++_state.HandsDealt;
  _shownStreet.reset();
  FollowStep();
}

/// Brings the table up to the step that the hand has just made, and arranges what comes next.
void Table::FollowStep() {
  Hand& hand = *_state.Hand;
  ++_state.Step;
  _state.ExtraTime = 0;
  for (auto& [number, seat] : _state.Seats) {
    if (seat.DealtIn) seat.Stack = hand.PlayerAt(number).Stack;
  }
  const Pace& pace = _house.Settings.Pauses;
  const bool newCards = std::exchange(_shownStreet, hand.CurrentStreet()) != hand.CurrentStreet();
  switch (hand.CurrentPhase()) {
    case Hand::Phase::Betting:
      return StartTurn(newCards ? pace.NewCards : pace.BotMove * _house.Random->Range(0.7, 1.4), newCards);
    case Hand::Phase::RunningOut:
      return Schedule(pace.NewCards, [this] {
        _state.Hand->RunOut();
        FollowStep();
        Publish();
      });
    case Hand::Phase::Over:
      Schedule(pace.HandEnd + pace.PotPayout * hand.Pots().size(), [this] {
        ClearHand();
        Publish();
      });
      return SettleHand();
  }
}

void Table::StartTurn(Seconds botPause, bool newCards) {
  // A turn that comes with new cards begins once the players have seen them dealt, so its clock waits out the pause
  // that the bots wait. In whole seconds, since a snapshot tells the time left in whole seconds.
  const Seconds dealing = newCards ? Seconds(std::ceil(_house.Settings.Pauses.NewCards.count())) : 0s;
  _state.TurnEndsAt = Now() + dealing + Seconds(_state.Format.TurnTimeout);
  if (!_state.Seats.at(_state.ActiveSeat()).Bot || _request.SteerBots) return AwaitTimeOut();
  Schedule(botPause, [this] { PlayBot(); });
}

void Table::AwaitTimeOut() {
  Schedule(_state.TurnEndsAt - Now(), [this] { TimeOut(); });
}

/// The hand stays the player's: each of its later turns is theirs, and runs out on its own clock.
void Table::TimeOut() {
  Seat& seat = _state.Seats.at(_state.ActiveSeat());
  if (seat.Bot) return PlayBot();
  if (seat.Link) seat.Link->NoteTurn(/*played=*/false);
  seat.LatestTurn = Seat::Turn::RanOut;
  if (SitsOutAfterTimeOut(seat)) seat.SitsOutNextDeal = true;
  if (seat.SitsOutNextDeal && seat.OnTrial) {
    _state.Hand->Act(seat.Number, {Move::Kind::Fold});
  } else {
    CheckOrFold(*_state.Hand);
  }
  // A time-out that folded leaves nothing to play in this hand: the seat sits out at once, so that its player sees it
  // and can sit back in while the next deal is still to come.
  if (seat.SitsOutNextDeal && !_state.IsPlaying(seat)) SetSittingIn(seat, false);
  FollowStep();
  Publish();
}

void Table::PlayBot() {
  Hand& hand = *_state.Hand;
  const Seat& seat = _state.Seats.at(hand.ActiveSeat());
  const auto view = holdem::SeatView::OfActiveSeat(hand);
  const Move move = _house.BotMind ? _house.BotMind(seat.Number, view) : seat.Bot->Decide(view, *_house.Random);
  if (!hand.Act(seat.Number, move)) CheckOrFold(hand);
  FollowStep();
  Publish();
}

void Table::Act(Seat& seat, Move move) {
  const Seat& mover = ViewpointOf(seat);
  if (!_state.Hand || !_state.Hand->Act(mover.Number, move)) return SendSnapshot(seat);
  // A player who makes their own move is back.
  if (&mover == &seat) {
    _lastPlayedAt = seat.SeenAt = Now();
    seat.LatestTurn = Seat::Turn::Own;
    seat.OnTrial = false;
    seat.SitsOutNextDeal = false;
    seat.Link->NoteTurn(/*played=*/true);
  }
  FollowStep();
  Publish();
}

/// The bank is spent in halves.
void Table::SpendBankTime(Seat& seat) {
  const int portion = _state.Tournament ? _state.Tournament->TimeExtension / 2 : 0;
  if (_state.ActiveSeat() != seat.Number || portion == 0 || seat.BankTime < portion) return SendSnapshot(seat);
  seat.BankTime -= portion;
  _state.ExtraTime += portion;
  _state.TurnEndsAt += Seconds(portion);
  AwaitTimeOut();
  Publish();
}

void Table::SettleHand() {
  std::vector<Stake> stakes;
  std::vector<PlayedHand> records;
  for (auto& [number, seat] : _state.Seats) {
    seat.Stack += std::exchange(seat.PendingChips, 0);
    if (!seat.DealtIn || seat.StakeId.empty()) continue;
    stakes.push_back({seat.StakeId, StakeOf(seat)});
    records.push_back(RecordOf(seat, *_state.Hand));
  }
  if (!records.empty()) _house.Accounts.RecordHand(stakes, records);
}

void Table::ClearHand() {
  AfterHand();
  _state.Hand.reset();
  for (auto& [number, seat] : _state.Seats) {
    seat.DealtIn = seat.ShowsCards = false;
    if (std::exchange(seat.SitsOutNextDeal, false)) SetSittingIn(seat, false);
    if (seat.StakeId.empty()) continue;
    if (auto profile = _house.Accounts.FindProfile(seat.Profile.UserId)) seat.Profile = std::move(*profile);
  }
}

}  // namespace vorlix::sandbox::match
