/*
 * Owns the tables and leads players to them. A client first asks for a seat through CallProcedure,
 * which finds or opens a table and answers with its match id; it then joins by that id, and its
 * moves arrive through Deliver. A player may hold a live hand at one table only, so both steps
 * look for such a hand before they release the player's other seats. Tables without a purpose go
 * in sweeps, and a new table that bots fill may have to push out an older one. What cannot be done
 * is thrown as a Refusal, which the server turns into an error answer.
 */
#include "sandbox/match/internal/Lobby.h"

#include "platform/runtime/Text.h"
#include "sandbox/match/internal/RingTable.h"
#include "sandbox/match/internal/SitAndGo.h"

namespace vorlix::sandbox::match {
namespace {

/// For those who leave the choice to the server.
RingConfig PlayNowConfig() {
  // The buy-in runs from 10 to 50 big blinds: 20'000 / 2'000 and 100'000 / 2'000.
  return {.Format = {.Id = "play-now",
                     .Players = MaxSeats,
                     .SpeedMode = "Normal",
                     .BettingStructure = "NoLimit",
                     .TurnTimeout = 20},
          .BigBlind = 2'000,
          .BuyInMin = 20'000,
          .BuyInMax = 100'000};
}

/// An empty id takes the first.
template <class Config>
Config Pick(const std::vector<Config>& configs, const std::string& id) {
  const auto config =
      std::ranges::find_if(configs, [&](const Config& each) { return id.empty() || each.Format.Id == id; });
  // An empty list refuses even an empty id.
  if (config == configs.end()) throw Refusal("No such table configuration");
  return *config;
}

// An offer that is not valid names the table where the player's hand is still live, instead of a
// new seat.
JsonObject SeatOffer(const Table& table, bool valid) {
  return JsonObject().Add("match_id", table.State().MatchId).Add("valid", valid);
}

SeatTruth TruthOf(const TableState& table, const Seat& seat) {
  // Null for a seat that has no part in the hand, which then shows no bet and no hole cards.
  const holdem::Player* const player = table.PlayerOn(seat);
  return {.Number = seat.Number,
          .UserId = seat.Profile.UserId,
          .IsBot = seat.Bot.has_value(),
          .Stack = seat.Stack,
          .PendingChips = seat.PendingChips,
          .StreetBet = player ? player->StreetBet : 0,
          .Playing = table.IsPlaying(seat),
          .Hole = player ? player->Hole : holdem::Cards()};
}

TableTruth TruthOf(const TableState& table) {
  // Before a table has a hand, the flags read false, the pot 0 and the board empty.
  const auto& hand = table.Hand;
  return {.MatchId = table.MatchId,
          .Seats = ListOf(table.Seats, [&](const auto& entry) { return TruthOf(table, entry.second); }),
          .HandsDealt = table.HandsDealt,
          .HandHasEnded = hand && hand->IsOver(),
          .RunningOut = hand && hand->CurrentPhase() == holdem::Hand::Phase::RunningOut,
          .ActiveSeat = table.ActiveSeat(),
          .TurnEndsAt = table.TurnEndsAt,
          .Pot = hand ? hand->PotTotal() : 0,
          .Board = hand ? hand->Board() : holdem::Cards()};
}

}  // namespace

Lobby::Lobby(const MatchSettings& settings, FrameLoop& loop, IAccounts& accounts)
    : _house{settings, loop, accounts, MakeRandom(settings.Seed)} {
  // The sweep waits until the loop is done, since erasing from `_tables` inside it would
  // invalidate its iterators.
  _ticks = loop.Every(1s, [this] {
    for (const auto& table : _tables) table->Tick();
    CloseDesertedTables();
  });
}

JsonObject Lobby::CallProcedure(const Connection& caller, std::string_view id, std::string_view payload) {
  // A call without a payload counts as an empty object, so that the configuration falls back to
  // its default; a payload of null is refused like broken JSON.
  const Input request = Input::Parse(payload.empty() ? "{}" : payload);
  if (!request) throw Refusal("The payload is not JSON");
  if (id == "play_poker") return FindSeat(caller, request, /*tournament=*/false);
  if (id == "play_tournament") return FindSeat(caller, request, /*tournament=*/true);
  if (id == "get_match_list") return ListMatches(request["query"].Text());
  throw Refusal("RPC function not found");
}

void Lobby::Join(const std::shared_ptr<Connection>& player, const std::string& matchId,
                 const std::string& lastBroadcastId, const Action& answer) {
  // Comes first, so that an unknown match id costs the player no seat elsewhere.
  Table& table = RequireTable(matchId);
  if (FindTable([&](Table& other) { return &other != &table && other.HoldsLiveHandOf(*player); })) {
    throw Refusal("A hand is still in play in another match");
  }
  // The joined table is spared, so that a player who comes back to it keeps the seat there.
  ReleaseSeats(*player, &table);
  table.Join(player, lastBroadcastId, answer);
}

void Lobby::Deliver(const Connection& from, const std::string& matchId, Op op, const Input& payload) {
  // A message for a table that has closed in the meantime is dropped without an error, unlike a
  // join.
  if (Table* const table = TableWithId(matchId)) table->Receive(from, op, payload);
  CloseDesertedTables();
}

// Goes to every table, and leaves one that this deserts to a later sweep.
void Lobby::Drop(const Connection& connection) {
  for (const auto& table : _tables) table->Drop(connection);
}

void Lobby::AnnounceClosing() const {
  for (const auto& table : _tables) table->SendToAll(Op::MatchTerminated);
}

std::vector<TableTruth> Lobby::Tables() const {
  return ListOf(_tables, [](const auto& table) { return TruthOf(table->State()); });
}

void Lobby::SetStack(const std::string& matchId, int seat, Chips stack) {
  RequireTable(matchId).SetStack(seat, stack);
}

void Lobby::Say(const std::string& matchId, int seat, const std::string& message) {
  RequireTable(matchId).Say(seat, message);
}

JsonObject Lobby::FindSeat(const Connection& player, const Input& request, bool tournament) {
  const SeatRequest wanted = SeatRequest::Read(request, _house.Settings.Debug);
  if (const Table* const busy = FindTable([&](Table& table) { return table.HoldsLiveHandOf(player); })) {
    return SeatOffer(*busy, /*valid=*/false);
  }
  // Seats are released and empty tables swept before the search, so that a table which only this
  // player kept open neither gets offered again nor counts against the budget of bot tables.
  ReleaseSeats(player);
  CloseDesertedTables();
  return SeatOffer(tournament ? SitAndGoFor(player, wanted) : RingTableFor(player, wanted), /*valid=*/true);
}

/// The one query that it understands asks for a match by its id, in which a backslash can only be an escape.
JsonObject Lobby::ListMatches(std::string_view query) const {
  constexpr std::string_view Term = "+label.match_id:";
  if (!query.starts_with(Term)) throw Refusal("The query must name a match id");
  // For example, `+label.match_id:ab\-cd` asks for the match `ab-cd`.
  const Table* const table = TableWithId(text::ReplaceAll(query.substr(Term.size()), "\\", ""));
  if (!table || !table->IsInPlay()) return {};
  return JsonObject().Add("matches", std::vector{JsonObject().Add("match_id", table->State().MatchId)});
}

Table& Lobby::RingTableFor(const Connection& player, const SeatRequest& request) {
  // A blank id never reaches Pick here, so the default is the play-now table and not the first
  // configuration, as it is for a Sit-n-Go.
  const bool playNow = text::Trim(request.ConfigId).empty();
  return TableFor<RingTable>(player, playNow ? PlayNowConfig() : Pick(_house.Accounts.RingConfigs(), request.ConfigId),
                             request);
}

Table& Lobby::SitAndGoFor(const Connection& player, const SeatRequest& request) {
  const SitAndGoConfig config = Pick(_house.Accounts.SitAndGoConfigs(), request.ConfigId);
  // Only checks the balance and takes nothing. Players without an account use house chips and have
  // no balance to check.
  if (player.HasAccount() && _house.Accounts.ChipBalance(player.UserId()) < config.BuyIn) {
    throw Refusal("Not enough chips");
  }
  return TableFor<SitAndGo>(player, config, request);
}

/// The liveliest table that welcomes the player, or else a new one, which bots fill.
template <class Kind, class Config>
Table& Lobby::TableFor(const Connection& player, const Config& config, const SeatRequest& request) {
  Table* shared = nullptr;
  for (const auto& table : _tables) {
    const bool fits =
        dynamic_cast<Kind*>(table.get()) && table->State().Format.Id == config.Format.Id && table->Welcomes(player);
    // The strict comparison leaves a tie with the table that was opened first.
    if (fits && (!shared || table->Players() > shared->Players())) shared = table.get();
  }
  if (shared && !request.NeedsOwnTable()) return *shared;
  if (request.FillsWithBots()) {
    // This can destroy a table, so `shared` must not be used from here on.
    switch (MakeRoomForBotTable(player)) {
      case Room::Made: break;
      case Room::ShareFull:
        throw Refusal("Your machine holds all the tables that bots fill that it may; try again later");
      case Room::BudgetFull:
        // A newcomer who lets their turn run out costs such a table one turn, and then sits out.
        if (!request.NeedsOwnTable()) {
          if (Table* const strangers = StrangersTableFor<Kind>(player, config.Format.Id)) return *strangers;
        }
        throw Refusal("All the tables that bots fill are in play; try again in a few minutes");
    }
  }
  return *_tables.emplace_back(std::make_unique<Kind>(config, request, _house));
}

/// Of those where people play, the one with the fewest newcomers who have yet to show that they play, so that each
/// costs the fewest; then the liveliest.
template <class Kind>
Table* Lobby::StrangersTableFor(const Connection& player, const std::string& formatId) const {
  Table* found = nullptr;
  for (const auto& table : _tables) {
    const bool fits =
        dynamic_cast<Kind*>(table.get()) && table->State().Format.Id == formatId && table->TakesAStranger(player);
    if (!fits) continue;
    // The count on trial is negated so that fewer ranks higher, and players decide only a tie. Of
    // tables with 1 on trial and 5 players, 0 and 2, and 0 and 3, the last one wins.
    const auto rank = [](const Table& each) { return std::pair(-each.OnTrial(), each.Players()); };
    if (!found || rank(*table) > rank(*found)) found = table.get();
  }
  return found;
}

// Gives the first match in the order of opening, or null.
Table* Lobby::FindTable(const std::function<bool(Table&)>& condition) const {
  const auto table = std::ranges::find_if(_tables, [&](const auto& each) { return condition(*each); });
  return table == _tables.end() ? nullptr : table->get();
}

Table* Lobby::TableWithId(std::string_view matchId) const {
  return FindTable([&](Table& table) { return table.State().MatchId == matchId; });
}

Table& Lobby::RequireTable(std::string_view matchId) const {
  Table* const table = TableWithId(matchId);
  if (!table) throw Refusal("Match not found");
  return *table;
}

void Lobby::ReleaseSeats(const Connection& player, const Table* except) {
  for (const auto& table : _tables) {
    if (table.get() != except) table->Release(player);
  }
}

void Lobby::CloseDesertedTables() {
  // Destroys the tables, so no caller may hold a pointer to one, or be iterating over `_tables`,
  // across this call.
  std::erase_if(_tables, [](const auto& table) { return table->IsDeserted(); });
}

/// Past the machine's share its own idle table gives way; past the budget an idle one of anybody's, else one of the
/// machine that holds the most, if it holds more than the player's and one. Of those, the one that has seen no player
/// longest. Nobody who plays is stood up for a newcomer who may not have a table.
Lobby::Room Lobby::MakeRoomForBotTable(const Connection& player) {
  const BotTableLimits& limits = _house.Settings.BotTables;
  std::vector<Table*> botTables;
  std::map<std::string, int> held;
  for (const auto& table : _tables) {
    if (!table->FillsWithBots()) continue;
    botTables.push_back(table.get());
    // A set, so that several people from one machine at a table count once. A table shared by two
    // machines counts in full for both.
    std::set<std::string> machines;
    for (const auto& [number, seat] : table->State().Seats) {
      if (!seat.Bot) machines.insert(seat.Machine);
    }
    for (const std::string& machine : machines) ++held[machine];
  }
  const int own = held[player.Machine()];
  // The count is taken before the new table is added. With the default budget of 256 and 32
  // machines the share is 8: a machine that holds 7 gets its eighth freely while the budget lasts,
  // and one that holds 8 must give one up.
  const bool overShare = own >= limits.Share();
  if (!overShare && std::ssize(botTables) < limits.Budget) return Room::Made;

  const auto longestUnplayed = [&](const std::function<bool(const Table&)>& may) {
    Table* found = nullptr;
    for (Table* const table : botTables) {
      if (may(*table) && (!found || table->LastPlayedAt() < found->LastPlayedAt())) found = table;
    }
    return found;
  };
  // A machine over its share can only displace a table that it holds itself, never one of somebody
  // else's.
  Table* givesWay = longestUnplayed(
      [&](const Table& table) { return table.IsIdle(limits.Grace) && (!overShare || table.Holds(player.Machine())); });
  if (!givesWay && !overShare) {
    const auto most = std::ranges::max_element(held, {}, [](const auto& entry) { return entry.second; });
    // The margin makes a trade narrow the gap instead of reversing it. If the player's machine
    // holds 1 and another 3, separate tables end at 2 each; against 2, the two would merely swap
    // places, and could go on doing so.
    if (most != held.end() && most->second > own + 1) {
      // No idleness is asked for here, so this table may be in play.
      givesWay = longestUnplayed([&](const Table& table) { return table.Holds(most->first); });
    }
  }
  if (!givesWay) return overShare ? Room::ShareFull : Room::BudgetFull;
  Close(*givesWay);
  return Room::Made;
}

void Lobby::Close(Table& table) {
  // The seats must be cleared while the table still exists; the erase destroys it, and the
  // caller's reference with it.
  table.StandEveryoneUp();
  std::erase_if(_tables, [&](const auto& each) { return each.get() == &table; });
}

}  // namespace vorlix::sandbox::match
