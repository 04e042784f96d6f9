// The fields of each match message, in the order in which they are written.
#pragma once

#include <tuple>

#include "modules/poker/MatchMessages.h"

namespace vorlix::match_json {

// Pairs a JSON key with a pointer to the member that holds its value, so generic code can walk a
// record's fields without knowing its type. Applied to an object as `record.*field.member`, it
// reaches that object's own value.
template <class Record, class Value>
struct Field {
  std::string_view key;
  Value Record::*member;
};

// Lets an entry be written without template arguments: both types are deduced from the member
// pointer. The key is only viewed, not copied, so it must outlive the field, as a string literal
// does.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

// Defines one overload of `FieldsOf` per type. The pointer parameter is unnamed and never read: it
// only selects the overload, so a null pointer of the right type will do. The local alias `Record`
// is what lets the entries name members without repeating the type.
#define RECORD(Type, ...)                \
  constexpr auto FieldsOf(const Type*) { \
    using Record = Type;                 \
    return std::tuple{__VA_ARGS__};      \
  }
// `F(rank)` becomes `Field("rank", &Record::rank)`, so renaming a member also renames its key in
// the messages. A key that is no C++ identifier, such as "global-vlx", needs a `Field` written out
// by hand.
#define F(name) Field(#name, &Record::name)

// The order of the entries is the order of the tuple. A member that is added to a message type but
// not listed here stays unknown to code that goes through `FieldsOf`.
RECORD(CardDTO, F(rank), F(suit), F(value))
RECORD(PlayerActionDTO, F(op_code), F(amount))
RECORD(PokerUserStatsDTO, F(bestWinningHand), F(handsPlayedTotal), F(handsWonTotal), F(highestChipBalance),
       F(largestPotWon), F(sngWins), F(tournamentWinnings))
RECORD(PokerUserProfileDTO::ProgressionsDTO, Field("global-vlx", &Record::globalVlx))
RECORD(PokerUserProfileDTO, F(userId), F(avatar), F(avatarName), F(avatarTheme), F(earliestCreationDate), F(pictureUrl),
       F(hasFacebook), F(nickname), F(progressions), F(stats))
RECORD(PlayerDTO, F(session_id), F(seat), F(stack), F(cards_in_hand), F(bet), F(current_bet), F(last_round_bet),
       F(chips_to_pot), F(dealt_into_round), F(total_winnings), F(playing), F(sitted), F(cards), F(is_bot),
       F(dorrix_id), F(profile), F(last_player_action))
RECORD(PotDTO, F(total), F(winnings_per_player), F(winner_pot), F(players), F(winner_seats), F(winner_hand),
       F(winner_cards))
RECORD(TableConfigDTO, F(id), F(buyin_min), F(buyin_max), F(ante), F(small_blind), F(big_blind), F(max_players),
       F(speed_mode), F(turn_timeout), F(bet_limit), F(next_ante), F(next_small_blind), F(next_big_blind),
       F(time_to_next_level), F(tournament_level), F(time_extension))
RECORD(GameStateDTO, F(id), F(seat), F(bet), F(current_bet), F(active_seat), F(dealer_seat), F(stack), F(playing),
       F(sitted), F(pots), F(pots_total), F(hand), F(players), F(dealt_into_round), F(total_winnings),
       F(total_winner_pot), F(big_blind_seat), F(small_blind_seat), F(last_aggressor_seat), F(hand_name),
       F(active_seat_time_left), F(top_bet), F(available_actions), F(table), F(table_street), F(player_timeout),
       F(extra_time), F(dorrix_id), F(profile), F(bank_time), F(is_tournament), F(tournament_buy_in), F(contribution),
       F(table_config), F(total_bots), F(last_player_action), F(hand_has_ended), F(update_only_players),
       F(waiting_for_players), F(chips_to_pot), F(match_id), F(hand_id), F(all_players_all_in), F(last_game_action))
RECORD(ChatMessage, F(seat), F(message), F(userId))
RECORD(PlayerShownCardsDTO, F(seat), F(cards))
RECORD(TournamentResultsDTO, F(position), F(amount))
RECORD(GodViewDTO, F(states))
RECORD(SerializableTimeMachineData, F(states))
RECORD(PlayResponseDTO, F(match_id), F(valid))
RECORD(TestScenarioDTO, F(name), F(cards), F(players), F(my_seat), F(dealer_seat))
RECORD(TestScenariosDTO, F(scenarios))
RECORD(PokerMatchDebugDTO, F(number_fill_bots), F(control_bots), F(player_timeout), F(number_of_seats),
       F(send_analytics), F(scenario))
RECORD(PokerMatchOptionDTO, F(table_config_id), F(table_config_mode), F(debug))

#undef F
#undef RECORD

template <class T>
concept Record = requires(const T* record) { FieldsOf(record); };

/// A `std::optional` or a `std::shared_ptr`.
template <class T>
concept Nullable = requires(T value) {
  *value;
  // These expressions are only checked for validity and never run, so an empty value is no
  // concern. Requiring `reset` keeps raw pointers out, which can be dereferenced too.
  value.reset();
};

}  // namespace vorlix::match_json
