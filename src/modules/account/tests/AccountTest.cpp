#include <nlohmann/json.hpp>

#include "modules/account/KstUser.h"
#include "modules/account/internal/KSTAndroidNativeInterface.h"
#include "ostrel/device/DeviceInstaller.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class PreviousAppTest : public PlatformTest {
protected:
  PreviousAppTest() {
    DeviceInstaller{}.InstallBindings(app);
    native.emplace(Plugin());
  }

  DeviceInfoAndroidWrapper& Plugin() { return app.Get<DeviceInfoAndroidWrapper>(); }

  Container app{&services};
  std::optional<KSTAndroidNativeInterface> native;
};

TEST_F(PreviousAppTest, ALoginCountsOnlyWithAllItsValues) {
  EXPECT_EQ(Plugin().CustomPreferencesFileName, "Cocos2dxPrefsFile");
  struct Left {
    const char* PlayerId;
    const char* GuestToken;
    const char* SocialId;
    const char* SocialToken;
    bool Guest;
    bool Social;
  };
  const Left cases[] = {
      {"7", "old", "", "", true, false},   {"7", "", "f", "t", false, true}, {"7", "old", "f", "t", true, true},
      {"", "old", "f", "t", false, false}, {"7", "", "f", "", false, false},
  };
  for (const auto& [playerId, guestToken, socialId, socialToken, guest, social] : cases) {
    SCOPED_TRACE(testing::Message() << playerId << "|" << guestToken << "|" << socialId << "|" << socialToken);
    Plugin().SetSharedPreferenceString("pref.player_id", playerId);
    Plugin().SetSharedPreferenceString("pref.persist_auth_token", guestToken);
    Plugin().SetSharedPreferenceString("pref.fb_userid", socialId);
    Plugin().SetSharedPreferenceString("pref.fb_auth_token", socialToken);
    EXPECT_EQ(native->IsLegacyUser(/*usingFb=*/false), guest);
    EXPECT_EQ(native->IsLegacyUser(/*usingFb=*/true), social);
  }
}

TEST_F(PreviousAppTest, OnlyItsConsentToDataUseCounts) {
  EXPECT_FALSE(native->HasAcceptedLegacyLegal("GDPR"));
  Plugin().SetSharedPreferenceInt("pref.gdpr_consent_received", 1);
  EXPECT_TRUE(native->HasAcceptedLegacyLegal("GDPR"));
  EXPECT_FALSE(native->HasAcceptedLegacyLegal("ToS"));
  EXPECT_FALSE(native->HasAcceptedLegacyLegal("gdpr"));
}

TEST(KstUserTest, TheProfileIsReadAsTheGamesAttributes) {
  KstUser user;
  user.SetProfile({{"nickname", "Zoë"}, {"progressions", {{"global-vlx", "3"}}}});
  EXPECT_EQ(user.Nickname(), "Zoë");
  EXPECT_EQ(user.Avatar(), "");
  EXPECT_FALSE(user.Stats());
  EXPECT_FALSE(user.IsKestrin());
  ASSERT_TRUE(user.Progressions());
  EXPECT_EQ(user.Progressions()->Level, "3");

  user.SetProfile({{"isKestrin", true},
                   {"bonusEmail", "z@example.org"},
                   {"stats", {{"handsPlayedTotal", 12}, {"largestPotWon", 2.5e9}, {"bestWinningHand", "Flush"}}}});
  EXPECT_TRUE(user.IsKestrin());
  EXPECT_EQ(user.BonusEmail(), "z@example.org");
  EXPECT_FALSE(user.Progressions());
  const StatsDTO stats = user.Stats().value();
  EXPECT_EQ(std::tuple(stats.HandsPlayed, stats.LargestPotWon, stats.BestHand, stats.HandsWon),
            std::tuple(12, 2.5e9, "Flush", 0));
}

}  // namespace
}  // namespace vorlix
