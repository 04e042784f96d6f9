/*
 * Builds the messages that show a table to its players. `DescribeTable` puts the viewer's own seat
 * at the top level, adds the hand if there is one, and lists the other seats through
 * `DescribeSeat`, which is the outside view. Both start from `DescribeInCommon`, so the shared
 * fields cannot drift apart. Which hole cards go out is decided in separate places: the viewer's
 * own always do, another seat's only when it shows them, and a pot winner's best five only after a
 * showdown. Nothing here changes the table.
 */
#include "sandbox/match/internal/Snapshot.h"

#include <array>
#include <cmath>

namespace vorlix::sandbox::match {
namespace {

using holdem::Hand;
using holdem::Move;
using holdem::Player;

// Indexed by the hand's current street, so the order must follow that enumeration.
constexpr std::array StreetNames{"preflop", "flop", "turn", "river"};

int CodeOf(Move::Kind kind) {
  // Indexed by `Move::Kind`, not sorted by code: calling comes before raising here although its
  // code, 50, is higher than 40. A change to the order of the kinds must be made here too.
  static constexpr std::array Codes{Op::Fold, Op::Check, Op::Call, Op::Raise};
  return static_cast<int>(Codes.at(static_cast<std::size_t>(kind)));
}

int SecondsUntil(Seconds deadline, Seconds now) {
  // Rounded to the nearest second and never negative: 2.4 seconds left gives 2, and a deadline
  // that has passed gives 0.
  return static_cast<int>(std::max(0L, std::lround((deadline - now).count())));
}

std::vector<JsonObject> DescribeCards(const holdem::Cards& cards) {
  return ListOf(cards, [](const holdem::Card& card) {
    return JsonObject().Add("rank", card.RankName()).Add("suit", card.SuitName()).Add("value", card.Rank);
  });
}

JsonObject DescribeMove(const Move& move) {
  return JsonObject().Add("op_code", CodeOf(move.What)).Add("amount", move.Amount);
}

JsonObject DescribeStats(const PlayerStats& stats) {
  return JsonObject()
      .Add("bestWinningHand", stats.BestWinningHand)
      .Add("handsPlayedTotal", stats.HandsPlayedTotal)
      .Add("handsWonTotal", stats.HandsWonTotal)
      .Add("highestChipBalance", stats.HighestChipBalance)
      .Add("largestPotWon", stats.LargestPotWon)
      .Add("sngWins", stats.SngWins)
      .Add("tournamentWinnings", stats.TournamentWinnings);
}

JsonObject DescribeProfile(const PlayerProfile& profile) {
  JsonObject described;
  described.Add("userId", profile.UserId)
      .Add("avatar", profile.Avatar)
      .Add("avatarName", profile.AvatarName)
      .Add("avatarTheme", profile.AvatarTheme)
      .Add("pictureUrl", profile.PictureUrl)
      .Add("hasFacebook", profile.HasFacebook)
      .Add("nickname", profile.Nickname)
      .Add("progressions", JsonObject().Add("global-vlx", std::to_string(profile.Level)))
      .Add("stats", DescribeStats(profile.Stats));
  // The key is left out altogether when there is no date, rather than sent empty.
  if (!profile.CreationDate.empty()) described.Add("earliestCreationDate", profile.CreationDate);
  return described;
}

JsonObject DescribeConfig(const TableState& table, Seconds now) {
  const TournamentState tournament = table.Tournament.value_or(TournamentState{.Level = 0});
  return JsonObject()
      .Add("id", table.Format.Id)
      .Add("buyin_min", table.BuyInMin)
      .Add("buyin_max", table.BuyInMax)
      .Add("ante", table.Blinds.Ante)
      .Add("small_blind", table.Blinds.Small)
      .Add("big_blind", table.Blinds.Big)
      .Add("max_players", table.Format.Players)
      .Add("speed_mode", table.Format.SpeedMode)
      .Add("turn_timeout", table.Format.TurnTimeout)
      .Add("bet_limit", table.Format.BettingStructure)
      .Add("next_ante", tournament.NextBlinds.Ante)
      .Add("next_small_blind", tournament.NextBlinds.Small)
      .Add("next_big_blind", tournament.NextBlinds.Big)
      .Add("time_to_next_level", SecondsUntil(tournament.LevelEndsAt.value_or(now), now))
      .Add("tournament_level", tournament.Level)
      .Add("time_extension", tournament.TimeExtension);
}

JsonObject DescribePot(const Hand& hand, const holdem::Pot& pot) {
  // A pot has no winners while it is still being played for, and the check keeps that from
  // dividing by zero. The share is rounded down: 101 chips between two winners shows as 50.
  const Chips share = pot.Winners.empty() ? 0 : pot.Total / std::ssize(pot.Winners);
  // Whoever wins because the others have folded keeps their cards to themselves.
  const bool shown = hand.EndedInShowdown();
  // Winners of one pot hold hands of equal value, so the first one's hand name and five cards
  // stand for all of them. Without a showdown both fields are empty, and the first winner is not
  // looked up.
  return JsonObject()
      .Add("total", pot.Total)
      .Add("winnings_per_player", share)
      .Add("winner_pot", share)
      .Add("players", ListOf(pot.Seats, [](int seat) { return std::to_string(seat); }))
      .Add("winner_seats", pot.Winners)
      .Add("winner_hand", shown ? hand.ValueOf(pot.Winners[0]).Name() : "")
      .Add("winner_cards",
           DescribeCards(shown ? BestFive(hand.PlayerAt(pot.Winners[0]).Hole, hand.Board()) : holdem::Cards()));
}

/// A seat that was not dealt in has no cards and has bet nothing.
const Player& PartOf(const TableState& table, const Seat& seat) {
  // Static because the function returns a reference to it, which must stay valid after the call.
  static const Player none;
  return seat.DealtIn ? *table.PlayerOn(seat) : none;
}

/// The fields that a seat has alike in its own snapshot and in the others'.
JsonObject DescribeInCommon(const TableState& table, const Seat& seat) {
  const Player& player = PartOf(table, seat);
  JsonObject described;
  described.Add("seat", seat.Number)
      .Add("stack", seat.Stack)
      .Add("bet", player.Bet)
      .Add("current_bet", player.StreetBet)
      .Add("chips_to_pot", player.Swept)
      .Add("dealt_into_round", seat.DealtIn)
      .Add("total_winnings", player.Won)
      .Add("playing", table.IsPlaying(seat))
      .Add("sitted", !seat.SittingOutSince)
      .Add("dorrix_id", seat.Profile.UserId)
      .Add("profile", DescribeProfile(seat.Profile));
  // Sent only once the player has moved, so the key's absence means that there is no move to show.
  if (player.LastMove) described.Add("last_player_action", DescribeMove(*player.LastMove));
  return described;
}

std::vector<int> AvailableActions(const TableState& table, const Seat& viewer) {
  // The hand is asked for options only when it is this viewer's turn. Everyone else gets an empty
  // list, as does everyone when nobody is to act.
  if (table.ActiveSeat() != viewer.Number) return {};
  const holdem::Options options = table.Hand->ActiveOptions();
  // Folding is offered even when checking is free. With nothing to call and a raise possible the
  // list is 20, 30, 40; facing a bet it is 20, 50, 40.
  std::vector actions{CodeOf(Move::Kind::Fold), CodeOf(options.ToCall > 0 ? Move::Kind::Call : Move::Kind::Check)};
  if (options.CanRaise()) actions.push_back(CodeOf(Move::Kind::Raise));
  return actions;
}

void AddOwnSeat(JsonObject& snapshot, const TableState& table, const Seat& viewer) {
  // These fields describe only the viewer and belong in no one else's message. A viewer who was
  // not dealt in gets no cards and an empty hand name, which also avoids asking a hand that may
  // not exist. The contribution of 150 chips at a big blind of 100 is 1.5, and a big blind of 0
  // counts as 1 to keep the division valid.
  const Player& player = PartOf(table, viewer);
  snapshot.Add("hand", DescribeCards(player.Hole))
      .Add("hand_name", viewer.DealtIn ? table.Hand->ValueOf(viewer.Number).Name() : "")
      .Add("total_winner_pot", player.Won)
      // In big blinds, so that experience comes alike at every stake.
      .Add("contribution", static_cast<double>(player.Bet) / static_cast<double>(std::max<Chips>(table.Blinds.Big, 1)))
      .Add("available_actions", AvailableActions(table, viewer))
      .Add("bank_time", viewer.BankTime);
}

void AddHand(JsonObject& snapshot, const TableState& table, const SnapshotHeading& heading) {
  const Hand& hand = *table.Hand;
  // The count of hands dealt makes the id differ from hand to hand at one table: the seventh hand
  // of match "m" is "m-7". The time left is forced to 0 when no seat is to act, since the stored
  // deadline then belongs to no one.
  snapshot.Add("hand_id", table.MatchId + "-" + std::to_string(table.HandsDealt))
      .Add("dealer_seat", hand.DealerSeat())
      .Add("small_blind_seat", hand.SmallBlindSeat())
      .Add("big_blind_seat", hand.BigBlindSeat())
      .Add("last_aggressor_seat", hand.LastAggressorSeat())
      .Add("active_seat_time_left", hand.ActiveSeat() == 0 ? 0 : SecondsUntil(table.TurnEndsAt, heading.Now))
      .Add("extra_time", table.ExtraTime)
      .Add("top_bet", hand.HighestBet())
      .Add("pots", ListOf(hand.Pots(), [&](const holdem::Pot& pot) { return DescribePot(hand, pot); }))
      .Add("all_players_all_in", hand.WentAllIn());
  // The client sounds the last move each time that it is told of it.
  if (heading.ShowsProgress && hand.LastMove()) snapshot.Add("last_game_action", DescribeMove(*hand.LastMove()));
}

}  // namespace

JsonObject DescribeTable(const TableState& table, const Seat& viewer, const SnapshotHeading& heading) {
  std::vector<JsonObject> others;
  for (const auto& [number, seat] : table.Seats) {
    // The viewer is skipped because their seat is already described at the top level, with their
    // own cards.
    if (number != viewer.Number) others.push_back(DescribeSeat(table, seat));
  }
  const auto& hand = table.Hand;
  JsonObject snapshot = DescribeInCommon(table, viewer);
  // Before the first deal there is no hand, so each field that depends on one has a fallback: no
  // board, a pot of 0 and the street "preflop". Clients can tell this state by
  // `waiting_for_players`.
  snapshot.Add("id", heading.Id)
      .Add("match_id", table.MatchId)
      .Add("update_only_players", !heading.ShowsProgress)
      .Add("waiting_for_players", !hand)
      .Add("hand_has_ended", hand && hand->IsOver())
      .Add("active_seat", table.ActiveSeat())
      .Add("pots_total", hand ? hand->PotTotal() : 0)
      .Add("table", DescribeCards(hand ? hand->Board() : holdem::Cards()))
      .Add("table_street", StreetNames.at(hand ? static_cast<std::size_t>(hand->CurrentStreet()) : 0))
      .Add("players", others)
      .Add("total_bots", table.BotCount())
      .Add("player_timeout", table.Format.TurnTimeout)
      .Add("is_tournament", table.Tournament.has_value())
      .Add("tournament_buy_in", table.Tournament ? table.BuyInMin : 0)
      .Add("table_config", DescribeConfig(table, heading.Now));
  AddOwnSeat(snapshot, table, viewer);
  // Dealer, blinds, pots and the hand's id are missing from the snapshot until a hand exists,
  // because `AddHand` dereferences it unchecked.
  if (hand) AddHand(snapshot, table, heading);
  return snapshot;
}

JsonObject DescribeSeat(const TableState& table, const Seat& seat) {
  const Player& player = PartOf(table, seat);
  // Being dealt in is tested first, as `MustShow` needs a hand that this seat takes part in. Cards
  // are shown by the player's choice or because the hand demands it.
  const bool shows = seat.DealtIn && (seat.ShowsCards || table.Hand->MustShow(seat.Number));
  // The number of cards is sent even when the cards are not, so that others can draw them face
  // down. A folded player counts as holding none.
  return DescribeInCommon(table, seat)
      .Add("session_id", seat.SessionId)
      .Add("is_bot", seat.Bot.has_value())
      .Add("last_round_bet", player.PreviousStreetBet)
      .Add("cards_in_hand", player.Folded ? 0 : player.Hole.size())
      .Add("cards", DescribeCards(shows ? player.Hole : holdem::Cards()));
}

JsonObject DescribeShownCards(const TableState& table, const Seat& seat) {
  // Gives the hole cards without asking whether the seat shows them, so the caller must have
  // settled that first. A seat that was not dealt in yields an empty list.
  return JsonObject().Add("seat", seat.Number).Add("cards", DescribeCards(PartOf(table, seat).Hole));
}

}  // namespace vorlix::sandbox::match
