/*
 * Runs a tournament from waiting room to last prize. Until `Start` opens the table, arrivals and
 * departures set off announcements, and bots may fill the free seats. From then on `BeforeDeal`
 * derives the blinds from the time since the start, and `AfterHand` passes those without chips to
 * `Finish`, which pays them and removes their seats. Results outlive the seats, so `Join` can
 * repeat them and `IsDeserted` waits for them.
 */
#include "sandbox/match/internal/SitAndGo.h"

#include "sandbox/match/internal/Snapshot.h"

namespace vorlix::sandbox::match {
namespace {

holdem::Blinds BlindsOf(const BlindLevel& level) {
  return {level.SmallBlind, level.BigBlind, level.Ante};
}

}  // namespace

// The base is built before `_config`, so it reads `config` before the move empties it. Unlike a
// ring table, this one does not open here.
SitAndGo::SitAndGo(SitAndGoConfig config, SeatRequest request, House& house)
    : Table({.Format = config.Format,
             .BuyInMin = config.BuyIn,
             .BuyInMax = config.BuyIn,
             .Tournament = TournamentState{.TimeExtension = config.TimeExtension}},
            std::move(request), house),
      _config(std::move(config)) {}

bool SitAndGo::IsDeserted() const {
  return Table::IsDeserted() && !HoldsResults();
}

void SitAndGo::Join(const std::shared_ptr<Connection>& player, const std::string& lastBroadcastId,
                    const Action& answer) {
  // Looked up before seating, since a finished player no longer has a seat and must not be given a
  // new one.
  const auto result = _results.find(player->PlayerKey());
  if (result == _results.end()) return Table::Join(player, lastBroadcastId, answer);
  answer();
  player->Send(_state.MatchId, Op::MatchFinished, result->second);
}

Seat& SitAndGo::Admit(const Connection& player) {
  // The stake is the buy-in, but the seat plays with the tournament's own starting chips. The two
  // amounts need not match.
  return SeatPerson(player, OpenStake(player, _config.BuyIn), _config.InitialChips);
}

void SitAndGo::Welcome(Seat& seat) {
  if (!IsOpen()) return AnnounceWaitingRoomSoon();
  SetSittingIn(seat, true);
  // One who was cut off in the waiting room is still looking at it.
  if (std::erase(_missedTheStart, seat.Number) > 0) Send(seat, Op::MatchStarted);
  Publish(&seat);
}

void SitAndGo::Leave(Seat& seat) {
  // The buy-in is returned only before the start. Afterwards the place in the tournament has to be
  // played out or lost.
  if (IsOpen()) {
    Abandon(seat);
    Publish();
  } else {
    RemoveSeat(seat, _config.BuyIn);
    AnnounceWaitingRoomSoon();
  }
}

/// The pause lets a newcomer's waiting screen come up before it is told who is there.
void SitAndGo::AnnounceWaitingRoomSoon() {
  Schedule(_house.Settings.Pauses.WaitingRoom, [this] { AnnounceWaitingRoom(); });
}

void SitAndGo::AnnounceWaitingRoom() {
  const auto players = ListOf(_state.Seats, [this](const auto& entry) { return DescribeSeat(_state, entry.second); });
  SendToAll(Op::WaitingRoom, JsonObject::TextOf(players));
  // Each round seats at most one bot and announces again, so bots arrive one pause apart. Fullness
  // is checked after the pause, which counts whoever came or left meanwhile. If no bot is wanted
  // the rounds stop until the next arrival or departure.
  Schedule(_house.Settings.Pauses.WaitingRoom, [this] {
    if (IsFull()) return Start();
    if (!WantsAnotherBot()) return;
    SeatBot(_config.InitialChips);
    AnnounceWaitingRoom();
  });
}

void SitAndGo::Start() {
  // Set before `Open`, because `BeforeDeal` measures the blind levels from it.
  _startedAt = Now();
  for (const auto& [number, seat] : _state.Seats) {
    if (seat.DroppedAt) _missedTheStart.push_back(number);
  }
  SendToAll(Op::MatchStarted);
  Open();
  Publish();
}

void SitAndGo::AfterHand() {
  // Of those who go out in one hand, whoever came into it with more chips finishes higher; equal stacks tie. A player
  // who has gone out put all of their stack in.
  std::map<Chips, std::vector<Seat*>> busted;
  for (auto& [number, seat] : _state.Seats) {
    if (seat.Stack == 0) busted[_state.PlayerOn(seat)->Bet].push_back(&seat);
  }
  // The map runs from the smallest stack up, and each group takes the lowest places left. With
  // four seats, players out with 300 and 500 chips finish fourth and third.
  for (const auto& [chips, tied] : busted) Finish(tied);
  if (_state.Seats.size() == 1) Finish({&_state.Seats.begin()->second});
}

void SitAndGo::BeforeDeal() {
  const Seconds levelLength(std::max(_config.TimeToNextLevel, 1));
  const int last = static_cast<int>(_config.Levels.size()) - 1;
  // With levels of 300 seconds, 700 seconds in gives index 2, shown as level 3 and ending at 900.
  // The last level stays in force: it has no end, and its own blinds are given as the next ones.
  const int level = std::min(static_cast<int>((Now() - _startedAt) / levelLength), last);
  _state.Blinds = BlindsOf(_config.Levels.at(level));
  TournamentState& tournament = *_state.Tournament;
  tournament.Level = level + 1;
  tournament.NextBlinds = BlindsOf(_config.Levels.at(std::min(level + 1, last)));
  tournament.LevelEndsAt = level < last ? std::optional(_startedAt + levelLength * (level + 1)) : std::nullopt;
}

void SitAndGo::Finish(const std::vector<Seat*>& tied) {
  const int last = static_cast<int>(_state.Seats.size());
  // If two of three seats tie, both are second and share places 2 and 3. With prizes of 600 and
  // 301 they split 301 into 151 and 150, as the third place pays nothing.
  const int position = last - static_cast<int>(tied.size()) + 1;
  Chips prizes = 0;
  for (int place = position; place <= std::min<int>(last, std::ssize(_config.Prizes)); ++place) {
    prizes += _config.Prizes[place - 1];
  }
  const Chips share = prizes / std::ssize(tied);
  Chips oddChips = prizes % std::ssize(tied);
  for (Seat* const seat : tied) {
    const Chips prize = share + (oddChips-- > 0 ? 1 : 0);
    if (!seat->Bot) {
      _results[seat->PlayerKey] = JsonObject().Add("position", position).Add("amount", prize).Text();
      _lastResultAt = Now();
      Send(*seat, Op::MatchFinished, _results[seat->PlayerKey]);
    }
    if (!seat->StakeId.empty()) _house.Accounts.RecordSitAndGo(seat->Profile.UserId, position, prize);
    // Last, because the result, the message and the record are all read from the seat.
    RemoveSeat(*seat, prize);
  }
}

}  // namespace vorlix::sandbox::match
