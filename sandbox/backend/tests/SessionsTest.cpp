// What opening a session costs the store as sessions pile up.
#include <gtest/gtest.h>

#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Sessions.h"

namespace vorlix::sandbox::backend {
namespace {

// Three hundred sessions open at the start and one more after half their validity. When the full
// validity has passed, the first ones have ended and the later one has half its time left.
TEST(SessionsTest, ASignInSweepsTheEndedSessionsWithoutReadingTheLiveOnes) {
  SteppedClock clock;
  Database database(":memory:");
  Profiles profiles(database);
  Sessions sessions(database, clock);
  profiles.Create("someone", clock.UtcNow(), Json::object());
  std::vector<std::string> tokens;
  for (int session = 0; session < 300; ++session) tokens.push_back(sessions.Open("someone", std::chrono::hours(1)));
  clock.Advance(Sessions::Validity / 2);
  const std::string ending = sessions.Open("someone", std::chrono::hours(1));
  clock.Advance(Sessions::Validity / 2);

  // Taken just before the last sign-in, so that only the cost of that one is compared.
  const std::uint64_t scanned = database.FullScanSteps();
  const std::string fresh = sessions.Open("someone", std::chrono::hours(1));
  EXPECT_EQ(database.FullScanSteps(), scanned);
  for (const std::string& token : tokens) EXPECT_FALSE(sessions.FindUser(token)) << "swept";
  // The sweep has to stop at the ended sessions: this one is younger and must still lead to its
  // user.
  EXPECT_EQ(sessions.FindUser(ending), "someone");
  EXPECT_EQ(sessions.ClockOffsetOf(fresh), std::chrono::hours(1));
  EXPECT_FALSE(sessions.ClockOffsetOf(tokens.front())) << "its clock goes with it";
}

}  // namespace
}  // namespace vorlix::sandbox::backend
