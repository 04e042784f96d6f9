// A nine-seat snapshot, from its bytes to a model that has raised its events.
#include "bench/BareParse.h"
#include "modules/poker/MatchJson.h"
#include "modules/poker/PokerModel.h"

namespace vorlix {
namespace {

constexpr double MaxRatio = 2;

// The seat also serves as the day in June 2025, so it must lie between 1 and 30. Seat 9 gives an
// id of 23 zeros and a 9, and "avatar_09".
PokerUserProfileDTO ProfileOn(int seat) {
  return {.userId = fmt::format("{:024x}", seat),
          .avatar = fmt::format("avatar_{:02}", seat),
          .earliestCreationDate = std::chrono::sys_days{2025y / 6 / seat},
          .nickname = "Fast Eddie",
          .progressions = {"23"},
          .stats = {"9H 9S 9C 9D KS", 4120, 760, 5'400'000, 830'000, 12, 720'000}};
}

// Seat 1 is the receiving player, held in the state's own fields; the loop adds seats 2 to 9, so
// `players` has eight entries. The pot is nine times the bet of 24'000, which makes 216'000.
// Session ids start from 100 to stay apart from the user ids: seat 2 gets 102, written 66 in
// hexadecimal.
GameStateDTO NineSeatShowdown() {
  const std::vector<CardDTO> hole{{"A", "H", 14}, {"K", "H", 13}};
  const std::vector<CardDTO> board{{"Q", "H", 12}, {"J", "H", 11}, {"10", "H", 10}, {"9", "S", 9}, {"2", "D", 2}};
  const PlayerActionDTO call{OpCodes::Call, 12'000};
  GameStateDTO state{.seat = 1, .hand = hole, .table = board, .profile = ProfileOn(1), .hand_has_ended = true};
  state.pots.emplace(3, PotDTO{216'000, 216'000, 216'000, {"1", "2", "3"}, {1}, "Royal Flush", board});
  for (int seat = 2; seat <= 9; ++seat) {
    state.players.push_back({.session_id = fmt::format("{:024x}", 100 + seat),
                             .seat = seat,
                             .stack = 76'000,
                             .bet = 24'000,
                             .chips_to_pot = 12'000,
                             .cards = hole,
                             .dorrix_id = ProfileOn(seat).userId,
                             .profile = ProfileOn(seat),
                             .last_player_action = call});
  }
  return state;
}

// The JSON is written once, outside the raced work. Each run parses it into a new state, and the
// returned count depends on both handlers having run.
void ReceiveSnapshot(benchmark::State& state) {
  const std::string json = WriteMatchJson(NineSeatShowdown());
  PokerModel model;
  int events = 0;
  const Subscription changed = model.StateChanged.Subscribe([&] { ++events; });
  const Subscription ended = model.HandEnded.Subscribe([&] { ++events; });
  RaceBareParse(state, json, MaxRatio, [&] {
    model.SetState(std::make_shared<GameStateDTO>(ReadMatchJson<GameStateDTO>(json)));
    return events;
  });
}

// With manual time the library reports what the benchmark sets for each iteration, not what its
// own clock saw.
BENCHMARK(ReceiveSnapshot)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlix
