/*
 * Provides the time-limited wait and the pot comparisons that let a scripted check fail with a
 * readable message.
 */
#include "debug/test_players/TestPokerTools.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorlix::TestPokerTools {

Routine WaitFor(std::string what, std::function<bool()> condition, const IClock& clock) {
  const Seconds deadline = clock.RealTime() + WaitLimit;
  co_await WaitUntil([&] { return condition() || clock.RealTime() >= deadline; });
  // Asks the condition again instead of the clock, so a condition that comes true just as the
  // limit is reached still passes.
  if (!condition()) throw TestPokerFailure("Waited in vain for " + what);
}

void ComparePots(const PotDTO& pot1, const PotDTO& pot2) {
  // Repeated entries count: a player listed twice in one pot must be listed twice in the other.
  if (pot1.total == pot2.total && std::ranges::is_permutation(pot1.players, pot2.players)) return;
  throw TestPokerFailure(fmt::format("Expected a pot of {} for [{}], but it is {} for [{}]", pot1.total,
                                     fmt::join(pot1.players, ", "), pot2.total, fmt::join(pot2.players, ", ")));
}

void ComparePots(const std::vector<PotDTO>& pots1, const std::vector<PotDTO>& pots2) {
  if (pots1.size() != pots2.size()) {
    throw TestPokerFailure(fmt::format("Expected {} pots, but there are {}", pots1.size(), pots2.size()));
  }
  // Pots are matched by position, so their order matters, unlike that of the players within one.
  for (std::size_t index = 0; index < pots1.size(); ++index) ComparePots(pots1[index], pots2[index]);
}

}  // namespace vorlix::TestPokerTools
