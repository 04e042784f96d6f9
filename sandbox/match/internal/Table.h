// What every table does: it seats people, deals hand after hand, keeps the turn's time and tells everyone what they may
// see. A ring table and a Sit-n-Go differ in who sits down, with what, and how they get up again.
#pragma once

#include <utility>

#include "platform/runtime/FrameLoop.h"
#include "sandbox/match/ITablesBackDoor.h"
#include "sandbox/match/MatchSettings.h"
#include "sandbox/match/internal/SeatRequest.h"
#include "sandbox/match/internal/TableState.h"

namespace vorlix::sandbox::match {

/// What the tables of one server share.
struct House {
  const MatchSettings& Settings;
  FrameLoop& Loop;
  IAccounts& Accounts;
  std::unique_ptr<IRandom> Random;
  holdem::RiggedCards NextDeal;
  ITablesBackDoor::BotMind BotMind;
};

class Table {
public:
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table() = default;

  const TableState& State() const { return _state; }
  /// Whether somebody who asks for a table of its kind may be sent here: there is room, somebody will play beside
  /// them, and whoever would be dealt in beside someone of another machine has shown that they play their turns.
  bool Welcomes(const Connection& newcomer) const;
  /// How many seats would be dealt in, so that the lobby can prefer a table where people play to one of sitters.
  int Players() const;
  /// Whether there is anything left to come back to.
  virtual bool IsInPlay() const { return true; }
  /// Nobody is here, and nobody is expected.
  virtual bool IsDeserted() const;
  bool HoldsLiveHandOf(const Connection& player);

  /// Bots take the seats that people leave free, so the table plays on whether anybody plays here or not.
  bool FillsWithBots() const { return _request.FillsWithBots(); }
  /// Whether a person of that machine sits here.
  bool Holds(const std::string& machine) const;
  /// Nobody here plays: nobody sits in whose latest turn was their own, and nobody waits within the grace for a first
  /// turn, or sits out a hand after a move of their own. One who has let their latest turn run out keeps no table.
  bool IsIdle(Seconds grace) const;
  /// Whether a bot here may give its seat, or a free one be taken, by a newcomer who has yet to show that they play,
  /// when no table may open for them: somebody plays here.
  bool TakesAStranger(const Connection& newcomer) const;
  /// How many sit here who have yet to show that they play beside people of other machines.
  int OnTrial() const;
  /// When a person last sat down here or played a turn of their own.
  Seconds LastPlayedAt() const { return _lastPlayedAt; }
  /// Stands every person up with the chips that they brought or won, as if the hand in play had not been dealt, and
  /// tells them that the seat is gone. The table is to close.
  void StandEveryoneUp();

  /// Seats the player, or hands back the seat that is theirs. `answer` runs before anything else is sent to them.
  virtual void Join(const std::shared_ptr<Connection>& player, const std::string& lastBroadcastId,
                    const Action& answer);
  void Receive(const Connection& from, Op op, const Input& payload);
  /// The connection has broken; its seat is held.
  void Drop(const Connection& connection);
  /// Gives up the seat of a player who is going to another table.
  void Release(const Connection& player);
  /// Called once a second.
  virtual void Tick();
  void SendToAll(Op op, std::string_view payload = {}) const;
  void SetStack(int seatNumber, Chips stack);
  void Say(int seatNumber, const std::string& message) const { Chat(_state.Seats.at(seatNumber), message); }

protected:
  Table(TableState state, SeatRequest request, House& house);

  virtual bool HasRoom() const = 0;
  /// Takes the buy-in and returns the new seat, or throws a `Refusal`.
  virtual Seat& Admit(const Connection& player) = 0;
  /// Tells everybody of a player who has joined or come back.
  virtual void Welcome(Seat& seat) = 0;
  /// The seat's player has gone for good; this may remove the seat.
  virtual void Leave(Seat& seat) = 0;
  /// Refuses, unless a table knows better.
  virtual void AddChips(Seat& seat, Chips amount);
  /// The players have had time to watch the payout.
  virtual void AfterHand() = 0;
  /// The last chance to change the seats and the blinds.
  virtual void BeforeDeal() = 0;
  virtual bool IsDealtIn(const Seat& seat) const = 0;
  /// From the next deal on, unless the player makes a move of their own before it.
  virtual bool SitsOutAfterTimeOut(const Seat& seat) const = 0;
  /// What the seat's owner would get back if the server were killed now.
  virtual Chips StakeOf(const Seat& seat) const = 0;
  /// What the seat's owner gets when the table closes under them: their stake, and what they have bet in the hand in
  /// play, which is not played out.
  virtual Chips StakeWhenClosed(const Seat& seat) const;

  Seconds Now() const { return _house.Loop.Clock().RealTime(); }
  /// A table waits for one thing at a time, so this replaces whatever was scheduled before.
  void Schedule(Seconds delay, Action next) { _timer = _house.Loop.After(delay, std::move(next)); }
  void Send(const Seat& seat, Op op, std::string_view payload = {}) const;

  bool IsFull() const { return _state.Seats.size() >= _seatNumbers.size(); }
  bool WillBeDealtIn(const Seat& seat) const { return IsDealtIn(seat) && !seat.SitsOutNextDeal; }
  bool WantsAnotherBot() const;
  bool HasPeople() const { return std::cmp_less(_state.BotCount(), _state.Seats.size()); }
  Seat* FindSeat(const std::function<bool(const Seat&)>& condition);
  /// Takes the buy-in from the player's balance, or throws a `Refusal`. Returns the stake's id.
  std::string OpenStake(const Connection& player, Chips buyIn);
  Seat& SeatPerson(const Connection& player, std::string stakeId, Chips stack);
  void SeatBot(Chips stack);
  /// Folds the seat's hand, pays its owner and frees it.
  void RemoveSeat(Seat& seat, Chips payout);
  /// Keeps the seat in the game without its player.
  void Abandon(Seat& seat);
  /// Tells whether the hand has made a step because of it.
  bool SetSittingIn(Seat& seat, bool sittingIn);

  /// From now on the table deals whenever it can.
  void Open() { _open = true; }
  bool IsOpen() const { return _open; }
  /// Deals if the table was only waiting for players, and sends everybody a snapshot, `last` after the others.
  void Publish(const Seat* last = nullptr);

  House& _house;
  TableState _state;

private:
  Seat* SeatOf(const Connection& player);
  Seat* SeatToResume(const Connection& player, const std::string& lastBroadcastId);
  void TakeOver(Seat& seat, const Connection& player);
  Seat& AddSeat(PlayerProfile profile, Chips stack);

  void Act(Seat& seat, holdem::Move move);
  void Sit(Seat& seat, bool sittingIn);
  void SpendBankTime(Seat& seat);
  void ShowCards(Seat& seat);
  void Chat(const Seat& seat, const std::string& message) const;

  void TryToDeal();
  void FollowStep();
  void StartTurn(Seconds botPause, bool newCards);
  void AwaitTimeOut();
  void TimeOut();
  void PlayBot();
  void SettleHand();
  void ClearHand();

  const Seat& ViewpointOf(const Seat& seat) const;
  JsonObject Describe(const Seat& recipient, const Seat& viewpoint, bool showsProgress);
  void SendSnapshot(Seat& seat);
  void SendGodView(const Seat& seat, bool showsProgress);

  SeatRequest _request;
  /// In the order in which they are filled.
  std::vector<int> _seatNumbers;
  Seconds _createdAt;
  Seconds _lastPlayedAt;
  bool _everJoined = false;
  bool _open = false;
  int _dealerSeat = 0;
  /// The street of the last step; nothing before a hand's first.
  std::optional<holdem::Street> _shownStreet;
  std::int64_t _snapshotsSent = 0;
  Subscription _timer;
};

}  // namespace vorlix::sandbox::match
