// What a player can learn of the sandbox's draws: nothing, unless it was started with a seed.
#include <fmt/ranges.h>

#include "dorrix/bonus/DorrixBonusClient.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

/// What a seeded generator was in just before it gave `draw`: its output mixing undone, step by step.
std::uint64_t StateBehind(std::uint64_t draw) {
  const auto inverse = [](std::uint64_t odd) {
    std::uint64_t result = odd;
    for (int step = 0; step < 5; ++step) result *= 2 - odd * result;
    return result;
  };
  std::uint64_t bits = draw ^ (draw >> 31) ^ (draw >> 62);
  bits *= inverse(0x94d049bb133111eb);
  bits ^= (bits >> 27) ^ (bits >> 54);
  bits *= inverse(0xbf58476d1ce4e5b9);
  bits ^= (bits >> 30) ^ (bits >> 60);
  return bits - 0x9e3779b97f4a7c15;
}

class ChanceTest : public BackendTest {
protected:
  /// A fresh sandbox, started as the one before it, and what its new guest is dealt on twenty scratch cards.
  std::string FreshStart(std::optional<std::uint64_t> seed) {
    sandboxOptions.DataFolder = folder.Path() / fmt::format("start {}", ++_starts);
    sandboxOptions.Seed = seed;
    Restart();
    Use(server->ClientSettings());
    me = SignInAsGuest("the same device");
    const DorrixBonusClient bonuses{context};
    BackDoor().SetBalance(me.Id, "scratcher", 20);
    std::string dealt = me.Id;
    for (int card = 0; card < 20; ++card) {
      const BonusV1Scratcher scratcher = Get(bonuses.getMyNextScratcher, me.Token);
      dealt += fmt::format(" {} {} {}", *scratcher.reward->reward, *scratcher.isWin, scratcher.values);
      Get(bonuses.postBonusScratcherClaim, IdPath{scratcher._id}, me.Token);
    }
    return dealt;
  }

private:
  int _starts = 0;
};

TEST_F(ChanceTest, OnlyASeedMakesTwoSandboxesDrawAlike) {
  EXPECT_EQ(FreshStart(77), FreshStart(77));
  EXPECT_NE(FreshStart(std::nullopt), FreshStart(std::nullopt));
}

using ProgramChanceTest = RealSocketsTest;

TEST_F(ProgramChanceTest, AnIdGivesAwayNoDrawThatFollowsUnlessTheSandboxIsSeeded) {
  const auto foreseen = [&](const Player& earlier, const Player& later) {
    SeededRandom replay(StateBehind(std::stoull(earlier.Id.substr(8), nullptr, 16)));
    const std::uint64_t head = std::stoull(later.Id.substr(0, 8), nullptr, 16);
    for (int draw = 0; draw < 64; ++draw) {
      if (replay.NextBits() >> 32 == head) return true;
    }
    return false;
  };
  for (const auto& [options, foreseeable] : {std::pair{QStringList{"--seed", "1"}, true}, {QStringList{}, false}}) {
    dataFolder = folder.Path() / (foreseeable ? "seeded" : "unseeded");
    settingsFile = dataFolder / "client-settings.json";
    QProcess program;
    Launch(program, options);
    const Player first = SignInAsGuest("first device");
    EXPECT_EQ(foreseen(first, SignInAsGuest("second device")), foreseeable) << options.join(' ').toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
  }
}

}  // namespace
}  // namespace vorlix::dorrix
