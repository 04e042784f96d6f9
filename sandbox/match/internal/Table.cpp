// A table's seats, and what their players say. The play of the hands is in TablePlay.cpp.
#include "sandbox/match/internal/Table.h"

#include <fmt/format.h>

#include "platform/runtime/Text.h"
#include "sandbox/match/internal/Snapshot.h"
#include "sandbox/match/internal/Strangers.h"

namespace vorlix::sandbox::match {
namespace {

using holdem::Move;

/// How long a table waits for the player that it was opened for.
constexpr Seconds JoinLimit = 30s;
constexpr std::size_t MaxChatSize = 1000;
/// Leaves room to add up a table's chips.
constexpr Chips MaxStack = 1'000'000'000'000'000;

/// A snapshot's id tells which seat it went to and which step it showed, for when its recipient comes back with it.
struct BroadcastId {
  std::string SessionId;
  std::int64_t Step = 0;

  static BroadcastId Parse(std::string_view id) {
    const auto pieces = text::Split(id, '.');
    return pieces.size() == 3 ? BroadcastId{pieces[0], text::Parse<std::int64_t>(pieces[1]).value_or(0)}
                              : BroadcastId{};
  }

  std::string Numbered(std::int64_t serial) const { return fmt::format("{}.{}.{}", SessionId, Step, serial); }
};

/// The client always draws nine places, so the seats of a smaller table are spread over them.
std::vector<int> SeatNumbers(const SeatRequest& request, int count) {
  std::vector<int> numbers;
  if (const auto& scenario = request.Rigged) {
    numbers.assign(scenario->Seats.begin(), scenario->Seats.end());
    std::ranges::rotate(numbers, std::ranges::find(numbers, scenario->TesterSeat));
    return numbers;
  }
  for (int index = 0; index < count; ++index) numbers.push_back(1 + (index * MaxSeats + count / 2) / count);
  return numbers;
}

}  // namespace

Table::Table(TableState state, SeatRequest request, House& house)
    : _house(house),
      _state(std::move(state)),
      _request(std::move(request)),
      _seatNumbers(SeatNumbers(_request, std::clamp(_request.Seats.value_or(_state.Format.Players), 2, MaxSeats))),
      _createdAt(Now()),
      _lastPlayedAt(_createdAt) {
  _state.MatchId = NewId();
  _state.Format.Players = static_cast<int>(_seatNumbers.size());
  _state.Format.TurnTimeout = _request.TurnTimeout.value_or(_state.Format.TurnTimeout);
}

bool Table::IsDeserted() const {
  return !HasPeople() && (_everJoined || Now() - _createdAt > JoinLimit);
}

bool Table::Welcomes(const Connection& newcomer) const {
  if (_request.NeedsOwnTable() || !HasRoom()) return false;
  int beside = 0;
  for (const auto& [number, seat] : _state.Seats) {
    if (!WillBeDealtIn(seat)) continue;
    // Each turn of one who only holds the seat costs everybody a whole turn's time, and that machine alone may pay it:
    // whoever has yet to play a turn of their own sits only beside bots and people of their own machine.
    const bool plays = seat.Bot || (seat.Link && seat.Link->PlaysTheirTurns());
    const bool mixes = !seat.Bot && seat.Machine != newcomer.Machine();
    if (mixes && !(plays && newcomer.PlaysTheirTurns())) return false;
    ++beside;
  }
  // A full table unseats a bot for the newcomer; one with a seat to spare seats a bot in it.
  if (IsFull()) return beside > 1;
  const bool seatsABot = std::cmp_less(_state.Seats.size() + 1, _seatNumbers.size()) &&
                         _state.BotCount() < _request.Bots.value_or(MaxSeats);
  return beside > 0 || seatsABot;
}

bool Table::Holds(const std::string& machine) const {
  return std::ranges::any_of(_state.Seats,
                             [&](const auto& entry) { return !entry.second.Bot && entry.second.Machine == machine; });
}

bool Table::IsIdle(Seconds grace) const {
  return std::ranges::none_of(_state.Seats, [&](const auto& entry) {
    const Seat& seat = entry.second;
    if (seat.Bot || seat.LatestTurn == Seat::Turn::RanOut) return false;
    if (seat.Link && seat.Link->PlaysTheirTurns() && WillBeDealtIn(seat)) return true;
    // The grace covers the wait for a first turn, and a hand sat out after a move of one's own; not one who has let
    // their latest turn, here or elsewhere, run out.
    return Now() - seat.SeenAt < grace && !(seat.Link && seat.Link->LetTheirLatestTurnRunOut());
  });
}

bool Table::TakesAStranger(const Connection& newcomer) const {
  // A bot stays beside, so that the table deals on once the newcomer sits out.
  if (_request.NeedsOwnTable() || !FillsWithBots() || !HasRoom() || (IsFull() && _state.BotCount() < 2)) return false;
  return std::ranges::any_of(_state.Seats, [&](const auto& entry) {
    const Seat& seat = entry.second;
    return !seat.Bot && seat.PlayerKey != newcomer.PlayerKey() && seat.Link && seat.Link->PlaysTheirTurns() &&
           WillBeDealtIn(seat);
  });
}

int Table::OnTrial() const {
  return static_cast<int>(std::ranges::count_if(_state.Seats, [](const auto& entry) { return entry.second.OnTrial; }));
}

void Table::StandEveryoneUp() {
  for (const auto& [number, seat] : _state.Seats) {
    if (seat.Bot) continue;
    Send(seat, Op::KickedOut);
    if (!seat.StakeId.empty()) _house.Accounts.CashOut({seat.StakeId, StakeWhenClosed(seat)});
  }
  _timer.Cancel();
  _state.Seats.clear();
  _state.Hand.reset();
}

Chips Table::StakeWhenClosed(const Seat& seat) const {
  const holdem::Player* const player = _state.PlayerOn(seat);
  return StakeOf(seat) + (player && _state.HandIsRunning() ? player->Bet : 0);
}

int Table::Players() const {
  return static_cast<int>(
      std::ranges::count_if(_state.Seats, [this](const auto& entry) { return WillBeDealtIn(entry.second); }));
}

bool Table::HoldsLiveHandOf(const Connection& player) {
  const Seat* const seat = SeatOf(player);
  // An abandoned Sit-n-Go seat is dealt in to the end, and must not bar its owner from other tables for so long.
  return seat && _state.HasLiveHand(*seat) && !(_state.Tournament && seat->Abandoned);
}

void Table::Join(const std::shared_ptr<Connection>& player, const std::string& lastBroadcastId, const Action& answer) {
  Seat* const held = SeatToResume(*player, lastBroadcastId);
  if (!held && (!HasRoom() || (_everJoined && _request.NeedsOwnTable()))) throw Refusal("The match is full");
  Seat& seat = held ? *held : Admit(*player);
  _everJoined = true;
  _lastPlayedAt = seat.SeenAt = Now();
  TakeOver(seat, *player);
  seat.Link = player;
  seat.PlayerKey = player->PlayerKey();
  seat.Machine = player->Machine();
  if (!held) {
    seat.OnTrial = !player->PlaysTheirTurns() && std::ranges::any_of(_state.Seats, [&](const auto& entry) {
      return &entry.second != &seat && !entry.second.Bot && entry.second.Machine != seat.Machine;
    });
  }
  seat.DroppedAt.reset();
  seat.Abandoned = false;

  if (const BroadcastId seen = BroadcastId::Parse(lastBroadcastId); seen.SessionId == seat.SessionId) {
    seat.ShownStep = seen.Step;
  } else if (_state.HandIsRunning()) {
    seat.ShownStep = 0;
  } else if (!seat.DealtIn) {
    seat.ShownStep = _state.Step;
  }
  answer();
  Welcome(seat);
}

void Table::Receive(const Connection& from, Op op, const Input& payload) {
  Seat* const sender = FindSeat([&](const Seat& seat) { return seat.Link.get() == &from; });
  if (!sender) return;
  Seat& seat = *sender;
  const Chips amount = std::clamp<Chips>(payload["amount"].Integer().value_or(0), 0, MaxStack);
  switch (op) {
    case Op::Fold: return Act(seat, {Move::Kind::Fold});
    case Op::Check: return Act(seat, {Move::Kind::Check});
    case Op::Call: return Act(seat, {Move::Kind::Call});
    case Op::Raise: return Act(seat, {Move::Kind::Raise, amount});
    case Op::Sit: return Sit(seat, payload["value"].IsTrue());
    case Op::ExtraTime: return SpendBankTime(seat);
    case Op::ShowCards: return ShowCards(seat);
    case Op::Chat: return Chat(seat, payload["message"].Text());
    case Op::AddChips: return AddChips(seat, std::min(amount, MaxStack - seat.Stack - seat.PendingChips));
    case Op::Leave: return Leave(seat);
    case Op::SetStack:
      if (_house.Settings.Debug) SetStack(seat.Number, amount);
      return;
    case Op::ActivateGodView: seat.GodView = _house.Settings.Debug; return SendGodView(seat, _state.Hand.has_value());
    default: return;
  }
}

void Table::Drop(const Connection& connection) {
  if (Seat* const seat = FindSeat([&](const Seat& each) { return each.Link.get() == &connection; })) {
    seat->Link.reset();
    seat->DroppedAt = Now();
  }
}

void Table::Release(const Connection& player) {
  if (Seat* const seat = SeatOf(player)) {
    TakeOver(*seat, player);
    Leave(*seat);
  }
}

void Table::Tick() {
  SendToAll(Op::HeartBeat);
  const auto holdIsOver = [this](const Seat& seat) {
    return seat.DroppedAt && Now() - *seat.DroppedAt >= _house.Settings.SeatHold;
  };
  while (Seat* const seat = FindSeat(holdIsOver)) Leave(*seat);
}

void Table::SendToAll(Op op, std::string_view payload) const {
  for (const auto& [number, seat] : _state.Seats) Send(seat, op, payload);
}

void Table::SetStack(int seatNumber, Chips stack) {
  Seat& seat = _state.Seats.at(seatNumber);
  // Only the play can put a player all in, take them out of it, or knock them out of a tournament.
  const bool live = _state.HasLiveHand(seat);
  if (live && seat.Stack == 0) return;
  if (live || _state.Tournament) stack = std::max<Chips>(stack, 1);
  seat.Stack = stack;
  if (seat.DealtIn) _state.Hand->SetStack(seatNumber, stack);
}

void Table::AddChips(Seat& seat, Chips /*amount*/) {
  SendSnapshot(seat);
}

void Table::Send(const Seat& seat, Op op, std::string_view payload) const {
  if (seat.Link) seat.Link->Send(_state.MatchId, op, payload);
}

bool Table::WantsAnotherBot() const {
  return HasPeople() && !IsFull() && (_request.Rigged || _state.BotCount() < _request.Bots.value_or(MaxSeats));
}

Seat* Table::FindSeat(const std::function<bool(const Seat&)>& condition) {
  for (auto& [number, seat] : _state.Seats) {
    if (condition(seat)) return &seat;
  }
  return nullptr;
}

Seat* Table::SeatOf(const Connection& player) {
  return FindSeat([&](const Seat& seat) { return seat.PlayerKey == player.PlayerKey(); });
}

/// A test player is a new one on each connection, unless it can name a snapshot of a seat that is being held.
Seat* Table::SeatToResume(const Connection& player, const std::string& lastBroadcastId) {
  if (Seat* const own = SeatOf(player)) return own;
  return FindSeat([&](const Seat& seat) {
    return !seat.Bot && seat.Profile.UserId == player.UserId() &&
           seat.SessionId == BroadcastId::Parse(lastBroadcastId).SessionId;
  });
}

/// The same player on another device is told that the match is over for that one.
void Table::TakeOver(Seat& seat, const Connection& player) {
  if (seat.Link.get() != &player) Send(seat, Op::MatchTerminated);
  seat.Link.reset();
}

std::string Table::OpenStake(const Connection& player, Chips buyIn) {
  if (!player.HasAccount()) return "";
  const Stake stake{NewId(), buyIn};
  if (buyIn > 0 && !_house.Accounts.BuyIn(player.UserId(), stake)) throw Refusal("Not enough chips");
  return stake.Id;
}

Seat& Table::SeatPerson(const Connection& player, std::string stakeId, Chips stack) {
  auto profile = _house.Accounts.FindProfile(player.UserId());
  Seat& seat = AddSeat(profile ? std::move(*profile) : InventProfile(player.UserId(), _state, *_house.Random), stack);
  seat.StakeId = std::move(stakeId);
  return seat;
}

void Table::SeatBot(Chips stack) {
  AddSeat(InventProfile(NewId(), _state, *_house.Random), stack).Bot = holdem::Bot::WithRandomStyle(*_house.Random);
}

Seat& Table::AddSeat(PlayerProfile profile, Chips stack) {
  const int number = *std::ranges::find_if(_seatNumbers, [this](int each) { return !_state.Seats.contains(each); });
  return _state.Seats[number] = {.Number = number,
                                 .SessionId = NewId(),
                                 .Profile = std::move(profile),
                                 .Stack = stack,
                                 .BankTime = _state.Tournament ? _state.Tournament->TimeExtension : 0};
}

void Table::RemoveSeat(Seat& seat, Chips payout) {
  if (!seat.StakeId.empty()) _house.Accounts.CashOut({seat.StakeId, payout});
  const int number = seat.Number;
  const bool dealtIn = seat.DealtIn;
  _state.Seats.erase(number);
  if (dealtIn && _state.Hand->Forfeit(number)) FollowStep();
}

void Table::Abandon(Seat& seat) {
  seat.Link.reset();
  seat.DroppedAt.reset();
  seat.Abandoned = true;
  SetSittingIn(seat, false);
}

bool Table::SetSittingIn(Seat& seat, bool sittingIn) {
  seat.SittingOutSince = sittingIn ? std::nullopt : std::optional(seat.SittingOutSince.value_or(Now()));
  const bool stepped = seat.DealtIn && _state.Hand->SetAway(seat.Number, !sittingIn);
  if (stepped) FollowStep();
  return stepped;
}

void Table::Sit(Seat& seat, bool sittingIn) {
  // The player's own choice stands in place of what a time-out would have done.
  seat.SitsOutNextDeal = false;
  const bool stepped = SetSittingIn(seat, sittingIn && (seat.Stack > 0 || _state.HasLiveHand(seat)));
  if (stepped || !_state.HandIsRunning()) return Publish();
  // The others learn of it with the hand's next step; the player sees at once where they stand.
  SendSnapshot(seat);
}

void Table::ShowCards(Seat& seat) {
  if (!seat.DealtIn || _state.HandIsRunning()) return SendSnapshot(seat);
  seat.ShowsCards = true;
  SendToAll(Op::ShowCards, DescribeShownCards(_state, seat).Text());
}

void Table::Chat(const Seat& seat, const std::string& message) const {
  if (message.empty() || message.size() > MaxChatSize) return;
  SendToAll(Op::Chat,
            JsonObject().Add("seat", seat.Number).Add("message", message).Add("userId", seat.Profile.UserId).Text());
}

void Table::Publish(const Seat* last) {
  if (!_open) return;
  const int lastNumber = last ? last->Number : 0;
  if (!_state.Hand) TryToDeal();
  for (const bool comesLast : {false, true}) {
    for (auto& [number, seat] : _state.Seats) {
      if ((number == lastNumber) == comesLast) SendSnapshot(seat);
    }
  }
}

/// A tester who steers the bots sits in each one's place while it is to act.
const Seat& Table::ViewpointOf(const Seat& seat) const {
  if (!_request.SteerBots || _state.ActiveSeat() == 0) return seat;
  const Seat& active = _state.Seats.at(_state.ActiveSeat());
  return active.Bot ? active : seat;
}

JsonObject Table::Describe(const Seat& recipient, const Seat& viewpoint, bool showsProgress) {
  const std::string id = BroadcastId{recipient.SessionId, _state.Step}.Numbered(++_snapshotsSent);
  return DescribeTable(_state, viewpoint, {id, Now(), showsProgress});
}

void Table::SendSnapshot(Seat& seat) {
  if (!seat.Link || !_open) return;
  const bool showsProgress = std::exchange(seat.ShownStep, _state.Step) != _state.Step && _state.Hand;
  Send(seat, Op::GameState, Describe(seat, ViewpointOf(seat), showsProgress).Text());
  SendGodView(seat, showsProgress);
}

void Table::SendGodView(const Seat& seat, bool showsProgress) {
  if (!seat.GodView || !_open) return;
  const auto views =
      ListOf(_state.Seats, [&](const auto& entry) { return Describe(seat, entry.second, showsProgress); });
  Send(seat, Op::GodView, JsonObject().Add("states", views).Text());
}

}  // namespace vorlix::sandbox::match
