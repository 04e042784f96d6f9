// Where the tables' chance comes from on a server without a seed: the system's secure source and nothing else.
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/runtime/Random.h"
#include "sandbox/match/tests/MatchServerFixture.h"

namespace vorlix::sandbox {
namespace {

std::string NamesOf(const holdem::Cards& cards) {
  std::string names;
  for (const holdem::Card& card : cards) names += card.Name() + " ";
  return names;
}

/// While it holds a stream, the system's secure source gives that stream's bytes, to every caller of this process.
std::optional<SeededRandom> scriptedSource;

}  // namespace
}  // namespace vorlix::sandbox

// Stands in for the C library's, so that a test can tell what draws from the system's source from what does not.
extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
  auto& script = vorlix::sandbox::scriptedSource;
  if (!script) return syscall(SYS_getrandom, buffer, length, flags);
  auto* const bytes = static_cast<unsigned char*>(buffer);
  for (size_t index = 0; index < length; ++index) bytes[index] = static_cast<unsigned char>(script->NextBits());
  return static_cast<ssize_t>(length);
}

namespace vorlix::sandbox {
namespace {

using ChanceTest = MatchServerFixture;

TEST_F(ChanceTest, WithoutASeedTheCardsTheBotsAndTheStacksAreTheSystemsSecureSources) {
  serverSettings.Seed.reset();
  // What a table of a person and five bots deals and does in its first hands, while the source gives this stream.
  const auto play = [&](std::uint64_t stream) {
    scriptedSource.emplace(stream);
    Restart();
    clients.clear();
    accounts.Reset();
    WireClient& ann = Person("ann");
    EXPECT_TRUE(ann.Play("ring", {{"number_fill_bots", -1}}));
    std::vector<std::string> seen;
    int recorded = 0;
    const bool played = RunUntil(
        [&] {
          const TableTruth table = Table();
          std::string line = fmt::format("hand {} board {}:", table.HandsDealt, NamesOf(table.Board));
          int annsSeat = 0;
          for (const SeatTruth& seat : table.Seats) {
            line += fmt::format(" {}{} {} {}", seat.Number, seat.IsBot ? "bot" : "", seat.Stack, NamesOf(seat.Hole));
            if (seat.UserId == "ann") annsSeat = seat.Number;
          }
          if (table.HandHasEnded && table.HandsDealt > recorded) {
            seen.push_back(line);
            recorded = table.HandsDealt;
          }
          // She folds, and the bots play the hands out among themselves.
          if (!table.HandHasEnded && table.ActiveSeat == annsSeat) ann.Send(Fold);
          return recorded >= 4;
        },
        600s);
    EXPECT_TRUE(played);
    scriptedSource.reset();
    return seen;
  };
  const std::vector<std::string> first = play(1);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(play(1), first) << "the same bytes of the system's source, and yet other cards, bots or stacks";
  EXPECT_NE(play(2), first);
}

}  // namespace
}  // namespace vorlix::sandbox
