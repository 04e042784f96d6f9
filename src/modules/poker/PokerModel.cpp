#include "modules/poker/PokerModel.h"

#include <algorithm>

#include "modules/poker/MatchJson.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"

namespace vorlix {

PokerModel::PokerModel(TestScenariosDTO scenarios, std::string debugPopupTemplate, IFeatureConfigModel& featureConfig)
    : TestScenariosList(std::move(scenarios)),
      PokerDebugPopupTemplate(std::move(debugPopupTemplate)),
      _featureConfig(&featureConfig) {}

void PokerModel::SetMatch(JoinedMatchInfo match) {
  _match = std::move(match);
  JoinedMatch.Raise();
}

void PokerModel::SetState(GameStatePtr state) {
  _previousState = std::exchange(_state, state);
  _betsToPot.clear();
  for (const PlayerDTO& player : state->players) {
    if (player.chips_to_pot > 0) _betsToPot.push_back({player.seat, player.chips_to_pot});
  }
  if (state->chips_to_pot > 0) _betsToPot.push_back({state->seat, state->chips_to_pot});
  FindMovedSeats();
  NoteBetLevels();

  StateChanged.Raise();
  if (state->hand_has_ended && !state->update_only_players) HandEnded.Raise();
}

void PokerModel::LoadTestScenarios() {
  if (_scenariosLoaded || !_featureConfig) return;
  const std::string json = _featureConfig->GetConfigValueString(DebugScenariosFeatureConfigId);
  if (!json.empty()) {
    std::ranges::move(ReadMatchJson<TestScenariosDTO>(json).scenarios, std::back_inserter(TestScenariosList.scenarios));
  }
  _scenariosLoaded = true;
}

std::string PokerModel::GetPokerRoomType() const {
  if (GameName == "Ring") return GameType;
  return GameName == "Tournament" ? TournamentName : "";
}

const PlayerDTO* PokerModel::TryGetVillainData(int seat) const {
  const auto player = std::ranges::find(Villains(), seat, &PlayerDTO::seat);
  return player == Villains().end() ? nullptr : &*player;
}

std::int64_t PokerModel::GetHighestBetThisRound() const {
  std::int64_t highest = 0;
  for (const PlayerDTO& player : Villains()) highest = std::max(highest, player.current_bet);
  return highest;
}

std::int64_t PokerModel::LastFullRaise() const {
  std::int64_t raise = Current().table_config.big_blind;
  for (std::size_t i = 1; i < _betLevels.size(); ++i) raise = std::max(raise, _betLevels[i] - _betLevels[i - 1]);
  return raise;
}

/// Only bets that the street really stood at are noted: a level that was never the highest bet would split a raise
/// in two and make it look smaller than it was.
void PokerModel::NoteBetLevels() {
  const GameStateDTO& state = *_state;
  std::string street = state.hand_id + "/" + state.table_street;
  if (street != _levelsStreet) {
    _levelsStreet = std::move(street);
    _betLevels = {0};
  }
  const auto note = [this](std::int64_t level) {
    const auto at = std::ranges::lower_bound(_betLevels, level);
    if (level > 0 && (at == _betLevels.end() || *at != level)) _betLevels.insert(at, level);
  };
  // The street's standing bet, or where a snapshot leaves it out, the highest that anybody has made.
  std::int64_t highest = std::max(state.top_bet, state.current_bet);
  for (const PlayerDTO& player : state.players) highest = std::max(highest, player.current_bet);
  note(highest);
  if (Street() == StreetName::PreFlop) note(state.table_config.big_blind);
  // A seat whose last move on this street was a raise tells both the bet it raised and the bet it made.
  const auto noteRaise = [&](std::int64_t streetBet, const std::optional<PlayerActionDTO>& move) {
    if (streetBet <= 0 || !move || move->op_code != OpCodes::Raise || move->amount > streetBet) return;
    note(streetBet);
    note(streetBet - move->amount);
  };
  noteRaise(state.current_bet, state.last_player_action);
  for (const PlayerDTO& player : state.players) noteRaise(player.current_bet, player.last_player_action);
}

int PokerModel::PlayersPlayingEndOfHand() const {
  return static_cast<int>(std::ranges::count_if(Villains(), &PlayerDTO::playing)) + (IsPlaying() ? 1 : 0);
}

bool PokerModel::CanKeepCardsHidden(int seat) const {
  const GameStateDTO& state = Current();
  if (PlayersPlayingEndOfHand() == 1 || !IsSeatPlaying(seat)) return true;
  if (state.all_players_all_in || IsLastAggressorByDefault()) return false;
  if (!state.pots || state.pots->empty()) return true;

  // Cards are turned over from the last aggressor on, round the table, until the winner has shown.
  const int first = state.last_aggressor_seat;
  int last = 0;
  for (const int winner : state.pots->front().winner_seats) last = std::max(last, winner);
  const bool mustShow = first <= last ? seat >= first && seat <= last : seat >= first || seat <= last;
  return !mustShow;
}

bool PokerModel::CardsLieOpen(int seat) const {
  if (HandHasEnded()) return !CanKeepCardsHidden(seat);
  return Current().all_players_all_in && IsSeatPlaying(seat);
}

std::vector<std::vector<PokerModel::SeatAmmountPair>> PokerModel::GetPotsWinners() const {
  std::vector<std::vector<SeatAmmountPair>> winners;
  if (!HasPots()) return winners;
  for (const PotDTO& pot : *Current().pots) {
    auto& shares = winners.emplace_back();
    for (const int seat : pot.winner_seats) shares.push_back({seat, pot.winner_pot});
  }
  return winners;
}

std::vector<CardDTO> PokerModel::WinningCardsOf(const PotDTO& pot, int seat) const {
  std::vector<CardDTO> cards = pot.winner_cards;
  if (pot.winner_seats.empty() || seat == pot.winner_seats.front()) return cards;
  for (CardDTO& card : cards) {
    if (std::ranges::find(Current().table, card) == Current().table.end()) card.suit.clear();
  }
  return cards;
}

PokerModel::StreetName PokerModel::Street() const {
  const std::string& street = Current().table_street;
  if (street == "flop") return StreetName::Flop;
  if (street == "turn") return StreetName::Turn;
  return street == "river" ? StreetName::River : StreetName::PreFlop;
}

bool PokerModel::StreetHasChanged() const {
  return !_previousState || _previousState->table_street != Current().table_street;
}

bool PokerModel::PotFirstChanged() const {
  return !_previousState || (_previousState->pots_total == 0 && TotalPot() > 0);
}

bool PokerModel::IsStartingNewHand() const {
  const bool followsAHand = PotFirstChanged() || _previousState->hand_has_ended;
  return followsAHand && Street() == StreetName::PreFlop && !UpdateOnlyPlayers();
}

const GameStateDTO& PokerModel::Current() const {
  static const GameStateDTO emptyTable;
  return _state ? *_state : emptyTable;
}

/// A move is new when it differs from the seat's move before, or when the seat had the turn and a move was made: the
/// same move twice, as a check on each street, is told apart only so.
void PokerModel::FindMovedSeats() {
  _movedSeats.clear();
  const GameStateDTO& state = *_state;
  const GameStateDTO* const before =
      _previousState && _previousState->hand_id == state.hand_id ? _previousState.get() : nullptr;
  const auto moveBefore = [before](int seat) -> std::optional<PlayerActionDTO> {
    if (seat == before->seat) return before->last_player_action;
    const auto player = std::ranges::find(before->players, seat, &PlayerDTO::seat);
    return player == before->players.end() ? std::nullopt : player->last_player_action;
  };
  const auto note = [&](int seat, const std::optional<PlayerActionDTO>& move) {
    if (!move) return;
    if (!before || move != moveBefore(seat) || (before->active_seat == seat && state.last_game_action)) {
      _movedSeats.push_back(seat);
    }
  };
  note(state.seat, state.last_player_action);
  for (const PlayerDTO& player : state.players) note(player.seat, player.last_player_action);
}

bool PokerModel::IsSeatPlaying(int seat) const {
  if (seat == Current().seat) return IsPlaying();
  const PlayerDTO* const villain = TryGetVillainData(seat);
  return villain && villain->playing;
}

/// True when the seat named as the last aggressor is still in, but did not end on a raise.
bool PokerModel::IsLastAggressorByDefault() const {
  const auto qualifies = [this](const auto& player) {
    return player.playing && IsLastAggressor(player.seat) && player.last_player_action &&
           player.last_player_action->op_code != OpCodes::Raise;
  };
  return qualifies(Current()) || std::ranges::any_of(Villains(), qualifies);
}

}  // namespace vorlix
