// How the scripted checks of the match server fail, wait and compare pots.
#pragma once

#include <stdexcept>

#include "modules/poker/MatchMessages.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Routine.h"

namespace vorlix {

/// Ends the running check.
class TestPokerFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace TestPokerTools {

inline constexpr Seconds WaitLimit = 60s;

/// Fails, naming what was awaited, when the condition has not come true within the limit.
Routine WaitFor(std::string what, std::function<bool()> condition, const IClock& clock);

/// Pots are alike when they have the same total and the same players, in whatever order. Fails when they are not.
void ComparePots(const PotDTO& pot1, const PotDTO& pot2);
void ComparePots(const std::vector<PotDTO>& pots1, const std::vector<PotDTO>& pots2);

}  // namespace TestPokerTools
}  // namespace vorlix
