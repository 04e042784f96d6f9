// The match in play: the last two snapshots, what follows from them, and what the lobbies have chosen.
#pragma once

#include "modules/poker/MatchMessages.h"
#include "modules/poker/PokerOptions.h"
#include "platform/runtime/Event.h"
#include "platform/vendors/match_client/MatchTypes.h"

namespace vorlix {

class IFeatureConfigModel;

/// Nothing but the tournament flag is cleared when a table is left: the last match's values stay until the next match
/// replaces them.
class PokerModel {
public:
  static constexpr const char* DebugScenariosFeatureConfigId = "poker.debug.scenarios";

  enum class StreetName { PreFlop, Flop, Turn, River };

  struct SeatAmmountPair {
    int seat = 0;
    std::int64_t ammount = 0;

    bool operator==(const SeatAmmountPair&) const = default;
  };

  /// A model without debug scenarios.
  PokerModel() = default;
  PokerModel(TestScenariosDTO scenarios, std::string debugPopupTemplate, IFeatureConfigModel& featureConfig);

  /// Also raised by a re-join.
  Event<> JoinedMatch;
  Event<> StateChanged;
  /// Follows `StateChanged` for the snapshot that brings a hand's results.
  Event<> HandEnded;
  Event<const vorlix::ChatMessage&> ChatMessageReceived;
  Event<> ShowPlayerCardsToVillainsRequested;
  Event<const PlayerShownCardsDTO&> ShownHandReceived;
  Event<> KickedByTimeout;
  /// The own turn's time ran out, and the server checked or folded (the op code) in the player's place.
  Event<std::int64_t> TurnTimedOut;
  Event<> AddChipsRequested;

  std::optional<PokerSitNGoOptionsVO> PokerSitNGoOptions;
  /// The request for the next seat; with none the server picks the table.
  std::optional<PokerMatchOptionDTO> PokerRoomOptions;
  std::string TargetMatchId;
  /// "Ring" or "Tournament".
  std::string GameName;
  std::string GameType;
  bool IsTournament = false;
  std::string TournamentName;
  std::string TournamentType;
  int XPGainedFromHand = 0;

  /// Never null.
  std::shared_ptr<PokerMatchDebugDTO> MatchDebug = std::make_shared<PokerMatchDebugDTO>();
  TestScenariosDTO TestScenariosList;
  /// Empty when there is no debug popup.
  std::string PokerDebugPopupTemplate;

  const std::optional<JoinedMatchInfo>& Match() const { return _match; }
  void SetMatch(JoinedMatchInfo match);
  /// Null until the first snapshot. A routine that holds on to anything in it across a wait must copy the pointer.
  const GameStatePtr& State() const { return _state; }
  void SetState(GameStatePtr state);

  void ChatMessage(const vorlix::ChatMessage& message) { ChatMessageReceived.Raise(message); }
  void ShownHand(const PlayerShownCardsDTO& hand) { ShownHandReceived.Raise(hand); }
  void TimeOut() { KickedByTimeout.Raise(); }
  void ShowPlayerCardToVillains() { ShowPlayerCardsToVillainsRequested.Raise(); }
  void RequestAddChips() { AddChipsRequested.Raise(); }

  /// Appends the scenarios of the feature configuration, once. If their key is missing or their text is malformed it
  /// throws, and the next call tries again.
  void LoadTestScenarios();
  std::string GetPokerRoomType() const;

  // Before the first snapshot, the facts below are those of an empty table.
  bool HandHasEnded() const { return Current().hand_has_ended; }
  bool IsPlaying() const { return Current().playing; }
  bool UpdateOnlyPlayers() const { return Current().update_only_players; }
  bool IsSitting() const { return Current().sitted; }
  bool IsSpectator() const { return !IsPlaying() && !IsSitting(); }
  bool IsWaitingForPlayers() const { return !_state || _state->waiting_for_players; }
  bool IsStackEmpty() const { return _state && _state->stack == 0; }
  bool HasCardsInHand() const { return !Current().hand.empty(); }

  bool IsActivePlayer() const { return IsActiveSeat(Current().seat); }
  bool IsActiveSeat(int seat) const { return seat == Current().active_seat; }
  bool IsLastAggressor(int seat) const { return seat == Current().last_aggressor_seat; }
  bool NoActiveSeat() const { return IsActiveSeat(0); }
  bool HasAvailableActions() const { return !Current().available_actions.empty(); }
  bool IsTimerActive() const { return IsActivePlayer() && HasAvailableActions() && !IsStackEmpty(); }
  bool HasEnoughBankTime() const { return Current().bank_time >= Current().table_config.time_extension / 2; }
  bool CanShowExtraTime() const { return HasEnoughBankTime() && IsActivePlayer() && IsTournament; }

  const std::vector<PlayerDTO>& Villains() const { return Current().players; }
  /// Null when no other player has that seat.
  const PlayerDTO* TryGetVillainData(int seat) const;
  /// Among the other players.
  std::int64_t GetHighestBetThisRound() const;
  /// What a raise must add on top of the highest bet: the street's largest raise so far, and at least the big blind.
  /// Where the street was not followed from its start, a gap between the bets seen stands for the raises that made
  /// it, so the figure may be more than the server asks but never less.
  std::int64_t LastFullRaise() const;
  int PlayersPlayingEndOfHand() const;
  /// Whether the seat may keep its cards to itself when the hand ends.
  bool CanKeepCardsHidden(int seat) const;
  /// Whether the seat's cards are turned up for the table: through a run-out, for the hands still in, and at the end
  /// of a hand for those that may not be kept hidden.
  bool CardsLieOpen(int seat) const;

  bool HasPots() const { return Current().pots.has_value(); }
  std::int64_t TotalPot() const { return Current().pots_total; }
  /// The bets that move into the pot with this snapshot; the own one comes last.
  const std::vector<SeatAmmountPair>& BetsToPot() const { return _betsToPot; }
  bool ChipsMovedToPot() const { return !_betsToPot.empty(); }
  /// The seats, the own one among them, whose last move came with this snapshot: every seat that has moved, for the
  /// first snapshot of a table.
  const std::vector<int>& MovedSeats() const { return _movedSeats; }
  /// For each pot, its winners and their shares.
  std::vector<std::vector<SeatAmmountPair>> GetPotsWinners() const;
  /// The cards that make a winner's hand of the pot. The pot names them for its first winner; the others of a split
  /// hold a hand of the same values, so their own cards among them are any cards of those values.
  std::vector<CardDTO> WinningCardsOf(const PotDTO& pot, int seat) const;

  StreetName Street() const;
  bool StreetHasChanged() const;
  bool PotFirstChanged() const;
  bool IsStartingNewHand() const;

private:
  const GameStateDTO& Current() const;
  bool IsSeatPlaying(int seat) const;
  bool IsLastAggressorByDefault() const;
  void FindMovedSeats();
  void NoteBetLevels();

  IFeatureConfigModel* _featureConfig = nullptr;
  bool _scenariosLoaded = false;
  std::optional<JoinedMatchInfo> _match;
  GameStatePtr _state;
  GameStatePtr _previousState;
  std::vector<SeatAmmountPair> _betsToPot;
  std::vector<int> _movedSeats;
  /// The hand and street that the levels belong to.
  std::string _levelsStreet;
  /// The highest bets that the street has stood at, in order: each gap is one raise, or several unseen ones.
  std::vector<std::int64_t> _betLevels;
};

}  // namespace vorlix
