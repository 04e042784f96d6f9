// Everything that crosses the socket between the game and the match server. A field's name is its JSON key.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Time.h"

namespace vorlix {

namespace OpCodes {
inline constexpr std::int64_t MatchTerminated = 2;
inline constexpr std::int64_t PresenceUpdated = 3;
inline constexpr std::int64_t MatchStarted = 4;
inline constexpr std::int64_t MatchFinished = 5;
inline constexpr std::int64_t GameState = 10;
inline constexpr std::int64_t Fold = 20;
inline constexpr std::int64_t Check = 30;
inline constexpr std::int64_t Raise = 40;
inline constexpr std::int64_t Call = 50;
inline constexpr std::int64_t ChatMessage = 60;
inline constexpr std::int64_t Sit = 70;
inline constexpr std::int64_t ExtraTime = 80;
inline constexpr std::int64_t ShowCards = 90;
inline constexpr std::int64_t AddChips = 200;
inline constexpr std::int64_t KickedOut = 500;
inline constexpr std::int64_t PlayerLeave = 600;
inline constexpr std::int64_t DebugChangeStake = 900;
inline constexpr std::int64_t HeartBeat = 1000;
inline constexpr std::int64_t ActivateGodView = 2000;
inline constexpr std::int64_t GodViewStatus = 2100;
}  // namespace OpCodes

struct CardDTO {
  /// "2" to "10", "J", "Q", "K" or "A".
  std::string rank;
  /// "H", "S", "C" or "D".
  std::string suit;
  /// 2 to 14.
  int value = 0;

  bool operator==(const CardDTO&) const = default;
};

struct PlayerActionDTO {
  std::int64_t op_code = 0;
  std::int64_t amount = 0;

  bool operator==(const PlayerActionDTO&) const = default;
};

struct PokerUserStatsDTO {
  std::string bestWinningHand;
  std::int64_t handsPlayedTotal = 0;
  std::int64_t handsWonTotal = 0;
  std::int64_t highestChipBalance = 0;
  std::int64_t largestPotWon = 0;
  std::int64_t sngWins = 0;
  std::int64_t tournamentWinnings = 0;
};

struct PokerUserProfileDTO {
  struct ProgressionsDTO {
    /// The level in the main progression; its key is "global-vlx".
    std::string globalVlx;
  };

  std::string userId;
  std::string avatar;
  std::string avatarName;
  std::string avatarTheme;
  UtcTime earliestCreationDate;
  std::string pictureUrl;
  bool hasFacebook = false;
  std::string nickname;
  ProgressionsDTO progressions;
  PokerUserStatsDTO stats;
};

/// Another seated player.
struct PlayerDTO {
  std::string session_id;
  int seat = 0;
  std::int64_t stack = 0;
  int cards_in_hand = 0;
  /// Chips put in during the whole hand, during this street, and during the one before.
  std::int64_t bet = 0;
  std::int64_t current_bet = 0;
  std::int64_t last_round_bet = 0;
  /// Chips that move from the bet into the pot with this snapshot.
  std::int64_t chips_to_pot = 0;
  bool dealt_into_round = false;
  std::int64_t total_winnings = 0;
  bool playing = false;
  bool sitted = false;
  /// Empty unless the player shows them.
  std::vector<CardDTO> cards;
  bool is_bot = false;
  std::string dorrix_id;
  std::optional<PokerUserProfileDTO> profile;
  std::optional<PlayerActionDTO> last_player_action;
};

struct PotDTO {
  std::int64_t total = 0;
  std::int64_t winnings_per_player = 0;
  /// What each winning seat takes from this pot.
  std::int64_t winner_pot = 0;
  /// The seats that share the pot, as decimal text.
  std::vector<std::string> players;
  std::vector<int> winner_seats;
  std::string winner_hand;
  std::vector<CardDTO> winner_cards;
};

/// Times are in seconds.
struct TableConfigDTO {
  std::string id;
  std::int64_t buyin_min = 0;
  std::int64_t buyin_max = 0;
  std::int64_t ante = 0;
  std::int64_t small_blind = 0;
  std::int64_t big_blind = 0;
  int max_players = 0;
  std::string speed_mode;
  int turn_timeout = 0;
  std::string bet_limit;
  std::int64_t next_ante = 0;
  std::int64_t next_small_blind = 0;
  std::int64_t next_big_blind = 0;
  std::int64_t time_to_next_level = 0;
  int tournament_level = 0;
  /// The full time bank.
  std::int64_t time_extension = 0;
};

/// The whole table as one player sees it. The top-level fields describe that player's own seat. Seats count from 1.
struct GameStateDTO {
  /// Sent back when re-joining, so that the server knows what has been seen.
  std::string id;
  int seat = 0;
  /// Chips put in during the whole hand, and during this street.
  std::int64_t bet = 0;
  std::int64_t current_bet = 0;
  /// 0 when nobody is to act.
  int active_seat = 0;
  int dealer_seat = 0;
  std::int64_t stack = 0;
  bool playing = false;
  bool sitted = false;
  /// The main pot comes first.
  std::optional<std::vector<PotDTO>> pots;
  std::int64_t pots_total = 0;
  std::vector<CardDTO> hand;
  /// The other seats only.
  std::vector<PlayerDTO> players;
  bool dealt_into_round = false;
  /// The winnings of the ended hand, after and before the house's cut.
  std::int64_t total_winnings = 0;
  std::int64_t total_winner_pot = 0;
  int big_blind_seat = 0;
  int small_blind_seat = 0;
  int last_aggressor_seat = 0;
  std::string hand_name;
  /// In seconds, any extra time included.
  int active_seat_time_left = 0;
  std::int64_t top_bet = 0;
  /// The op codes that this seat may send now.
  std::vector<std::int64_t> available_actions;
  /// The community cards.
  std::vector<CardDTO> table;
  std::string table_street;
  std::int64_t player_timeout = 0;
  std::int64_t extra_time = 0;
  std::string dorrix_id;
  std::optional<PokerUserProfileDTO> profile;
  std::int64_t bank_time = 0;
  bool is_tournament = false;
  std::int64_t tournament_buy_in = 0;
  /// The basis of ring-game experience.
  double contribution = 0;
  TableConfigDTO table_config;
  int total_bots = 0;
  std::optional<PlayerActionDTO> last_player_action;
  bool hand_has_ended = false;
  /// The hand is where it was; only the seats have changed.
  bool update_only_players = false;
  bool waiting_for_players = false;
  std::int64_t chips_to_pot = 0;
  std::string match_id;
  std::string hand_id;
  bool all_players_all_in = false;
  std::optional<PlayerActionDTO> last_game_action;
};

/// A snapshot never changes once it has arrived, so whoever wants to keep one shares it.
using GameStatePtr = std::shared_ptr<const GameStateDTO>;

struct ChatMessage {
  int seat = 0;
  std::string message;
  std::string userId;
};

struct PlayerShownCardsDTO {
  int seat = 0;
  std::vector<CardDTO> cards;
};

struct TournamentResultsDTO {
  int position = 0;
  std::int64_t amount = 0;
};

/// The table as seen from every seat.
struct GodViewDTO {
  std::vector<GameStatePtr> states;
};

/// The saved form of a recording.
struct SerializableTimeMachineData {
  std::vector<GodViewDTO> states;
};

struct PlayResponseDTO {
  std::string match_id;
  /// False when the player still has a hand in play, in the match named.
  bool valid = false;
};

/// A scripted deal: two cards for each listed player, in their order, and then five for the board.
struct TestScenarioDTO {
  std::string name;
  std::vector<CardDTO> cards;
  std::vector<PlayerDTO> players;
  int my_seat = 0;
  int dealer_seat = 0;
};

struct TestScenariosDTO {
  std::vector<TestScenarioDTO> scenarios;
};

struct PokerMatchDebugDTO {
  std::optional<int> number_fill_bots;
  bool control_bots = false;
  std::optional<int> player_timeout;
  std::optional<int> number_of_seats;
  bool send_analytics = false;
  std::optional<TestScenarioDTO> scenario;
};

/// The request for a seat. Without a table id the server picks the table.
struct PokerMatchOptionDTO {
  std::optional<std::string> table_config_id;
  std::optional<std::string> table_config_mode;
  /// Shared with the poker model, so that what the debug panel changes after a table was chosen still counts.
  std::shared_ptr<PokerMatchDebugDTO> debug = std::make_shared<PokerMatchDebugDTO>();
};

}  // namespace vorlix
