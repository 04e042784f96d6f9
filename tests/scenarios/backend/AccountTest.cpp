// What a player meets between launch and the dashboard.
#include "dorrix/analytics/DorrixAnalyticsClient.h"
#include "dorrix/devices/DorrixDevicesClient.h"
#include "dorrix/featureconfig/DorrixFeatureconfigClient.h"
#include "dorrix/legal/DorrixLegalClient.h"
#include "dorrix/progression/DorrixProgressionClient.h"
#include "sandbox/backend/internal/core/Database.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Both credentials name the same Facebook id and differ just in the access token, so a test that
// swaps one for the other shows what the token alone decides.
const CredentialModel Social{.type = "facebook", .facebookId = "friendly", .accessToken = "token"};
const CredentialModel Impostor{.type = "facebook", .facebookId = "friendly", .accessToken = "guessed"};

// The base constructor has already started a server and signed in `me` as the guest of "my-device"
// when a test body begins. Every test therefore starts with one existing player, and a sign-in
// with that device name is a return, not a new account.
class AccountTest : public BackendTest {
protected:
  // Meant for contributions the server accepts, since it reads the progression out of the answer;
  // StatusOfGain sends the same request where a refusal is expected.
  ProgressionV1MyProgressionValueModel Gain(int experience) {
    return Get(levels.contribute, ProgressionV1ContributeModel{{{"global-vlx", experience}}}, me.Token)
        .progressions.at("global-vlx");
  }
  int StatusOfGain(int experience) {
    return StatusOf(levels.contribute, ProgressionV1ContributeModel{{{"global-vlx", experience}}}, me.Token);
  }
  // Takes the balance type, where the fixture's Adjust leaves it to AddressOf's default. It
  // returns the whole result, so a test can read the error code as well as the status. The uuid
  // identifies the adjustment: a repeat needs the same one, a new adjustment a fresh one.
  DorrixResult<BalanceV1AdjustmentResponseModel> Adjustment(const std::string& type, double value,
                                                            const std::string& uuid) {
    return Ask(DorrixBalanceClient(context).postAdjustment,
               BalanceV1AdjustmentRequestModel{.value = value, .clientUUID = uuid}, AddressOf(me, type), me.Token);
  }
  int StatusOfAdjustment(const std::string& type, double value, const std::string& uuid) {
    return Adjustment(type, value, uuid).ResponseStatusCode();
  }
  /// As the debug panel has on the sandbox inside the game.
  void GrantTestersPrivileges() {
    // The option has to be set first, because Restart builds the new server from sandboxOptions.
    sandboxOptions.TestersPrivileges = true;
    Restart();
  }

  DorrixUsersClient users{context, MasterSecret::Included};
  DorrixProgressionClient levels{context};
};

// The adjustment "a" is sent once before the restart and once after it. The balance stays at
// StartingChips - 300; a store that forgot the id would give StartingChips - 600.
TEST_F(AccountTest, ADeviceOrATokenLeadsBackToTheSamePlayerAfterARestart) {
  EXPECT_EQ(Adjust(me, -300, "a").Model->balanceValue, StartingChips - 300);
  Restart();

  const Player resumed = SignIn({{.type = "session", .sessionToken = me.Token}});
  EXPECT_EQ(resumed.Id, me.Id);
  EXPECT_EQ(SignInAsGuest("my-device").Id, me.Id);
  EXPECT_EQ(Adjust(resumed, -300, "a").Model->balanceValue, StartingChips - 300) << "a repeat";

  const Player stranger = SignInAsGuest("another-device");
  EXPECT_NE(stranger.Id, me.Id);
  // The newest user is the stranger, the one sign-in here that should have made an account.
  EXPECT_EQ(BackDoor().LastUserId(), stranger.Id);
  EXPECT_EQ(ChipsGained(), -300);
}

// Every guest costs the store a row and the house a million chips, so each machine makes only a few.
TEST_F(AccountTest, AMachineMakesAHandfulOfGuestsAndAFewAnHourAfterThat) {
  const auto signIn = [&](const std::string& device) {
    return Ask(DorrixUsersClient(context).postUsersAuthenticate,
               UserModel{.credentials = {{.type = "silent", .silentId = device}}});
  };
  // The code is checked along with the status, so a 403 given for some other reason does not pass
  // as a refusal of new accounts.
  const auto refused = [](const auto& result) {
    return result.ResponseStatusCode() == 403 && result.DorrixError().code == 200050;
  };
  // The fixture has already made a guest, so the test moves to an address whose allowance of five
  // is still whole.
  machine = "127.0.0.2";
  for (int guest = 0; guest < 5; ++guest) EXPECT_EQ(signIn(fmt::format("crowd-{}", guest)).ResponseStatusCode(), 200);
  const auto refusal = signIn("crowd-5");
  EXPECT_TRUE(refused(refusal)) << refusal.Response.Json;
  EXPECT_THAT(refusal.DorrixError().message.value_or(""),
              testing::HasSubstr("too many new accounts; it may make another in 15 minutes"));

  // Refused attempts store nothing, and known players of the machine still sign in.
  const auto storeSize = [&] {
    std::uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(sandboxOptions.DataFolder)) {
      // The prefix also catches the side files SQLite may keep next to a database, such as its
      // journal or write-ahead log, where a write could land before it reaches the main file.
      if (file.path().filename().string().starts_with("backend.sqlite")) size += file.file_size();
    }
    return size;
  };
  const std::uintmax_t before = storeSize();
  // Each attempt uses a new device name, so none of them can succeed as the return of a known
  // player.
  for (int attempt = 0; attempt < 50; ++attempt) EXPECT_TRUE(refused(signIn(fmt::format("more-{}", attempt))));
  EXPECT_EQ(storeSize(), before);
  EXPECT_EQ(signIn("crowd-0").ResponseStatusCode(), 200);
  EXPECT_EQ(signIn("crowd-0").Model->_id, signIn("crowd-0").Model->_id);

  // Another machine has its own allowance, and a restart gives this one none.
  machine = "127.0.0.3";
  EXPECT_EQ(signIn("neighbour").ResponseStatusCode(), 200);
  machine = "127.0.0.2";
  Restart();
  EXPECT_TRUE(refused(signIn("crowd-5")));

  // One more each quarter of an hour, and a whole handful again once the machine has rested.
  Skip(15min);
  // Fifteen minutes earn one account. "crowd-5" uses it up, so "crowd-6" is refused straight
  // after.
  EXPECT_EQ(signIn("crowd-5").ResponseStatusCode(), 200);
  EXPECT_TRUE(refused(signIn("crowd-6")));
  Skip(75min);
  // 75 minutes are five quarters of an hour, so guests 6 to 10 get in and the sixth newcomer,
  // "crowd-11", does not.
  for (int guest = 6; guest < 11; ++guest) EXPECT_EQ(signIn(fmt::format("crowd-{}", guest)).ResponseStatusCode(), 200);
  EXPECT_TRUE(refused(signIn("crowd-11")));

  // A test that stands for many players on one address may lift the bound.
  BackDoor().BoundNewAccounts(false);
  for (int guest = 11; guest < 20; ++guest) EXPECT_EQ(signIn(fmt::format("crowd-{}", guest)).ResponseStatusCode(), 200);
}

// A crowd's refused guests would each cost the store a transaction, where the machine's next turn is known.
TEST_F(AccountTest, AMachineOutOfNewAccountsIsRefusedWithoutTouchingTheStore) {
  const auto signIn = [&](const std::string& device) {
    return Ask(DorrixUsersClient(context).postUsersAuthenticate,
               UserModel{.credentials = {{.type = "silent", .silentId = device}}});
  };
  const auto refusal = [&](const std::string& device) {
    const auto result = signIn(device);
    EXPECT_EQ(result.ResponseStatusCode(), 403) << result.Response.Json;
    // Any other error becomes an empty text, which then fails the comparison with the expected
    // message.
    return result.DorrixError().code == 200050 ? result.DorrixError().message.value_or("") : "";
  };
  machine = "127.0.0.2";
  for (int guest = 0; guest < 5; ++guest) EXPECT_EQ(signIn(fmt::format("crowd-{}", guest)).ResponseStatusCode(), 200);
  const std::string first = refusal("crowd-5");
  EXPECT_THAT(first, testing::HasSubstr("it may make another in 15 minutes"));

  // The count is taken after the first refusal, so whatever that one cost the store is left out
  // and just the repeated refusals are measured.
  const std::uint64_t transactions = BackDoor().StoreTransactions();
  // No time is skipped between the attempts, so the wait they report stays the same and the
  // messages can be compared whole.
  for (int attempt = 0; attempt < 20; ++attempt) EXPECT_EQ(refusal(fmt::format("more-{}", attempt)), first);
  EXPECT_EQ(BackDoor().StoreTransactions(), transactions);
  EXPECT_EQ(signIn("crowd-0").ResponseStatusCode(), 200) << "a known guest of the machine signs in as ever";
  // Exactly one more transaction shows that a known device still reaches the store, and that the
  // counter would have moved had the refusals done so.
  EXPECT_EQ(BackDoor().StoreTransactions(), transactions + 1);

  Skip(14min);
  // 14 of the 15 minutes have passed, and the refused attempts in between have not pushed the turn
  // back. The last minute then frees one account, and using it starts a full wait of 15 minutes
  // again.
  EXPECT_THAT(refusal("crowd-5"), testing::HasSubstr("it may make another in 1 minute"));
  Skip(1min);
  EXPECT_EQ(signIn("crowd-5").ResponseStatusCode(), 200);
  EXPECT_THAT(refusal("crowd-6"), testing::HasSubstr("it may make another in 15 minutes"));
}

TEST_F(AccountTest, AnAdjustmentCountsOnceAndNeverOverdraws) {
  // The fault applies to every request until SetFaults({}) clears it. The client sees status 0 and
  // cannot tell whether its adjustment was booked, so it has to repeat it with the same id.
  network.SetFaults([](const HttpRequest&) { return Fault{Fault::Kind::AnswerLost}; });
  EXPECT_EQ(Adjust(me, 500, "won").ResponseStatusCode(), 0);
  network.SetFaults({});
  // The retry must end at 500 above the start whatever became of the first request; counting both
  // would give 1000.
  EXPECT_EQ(Adjust(me, 500, "won").Model->balanceValue, StartingChips + 500);

  EXPECT_EQ(Adjust(me, -2 * StartingChips, "bet").ResponseStatusCode(), 402);
  // The balance is raised to exactly the size of the bet, so the same request with the same id now
  // succeeds and leaves 0.
  BackDoor().SetBalance(me.Id, "chip", 2 * StartingChips);
  EXPECT_EQ(Adjust(me, -2 * StartingChips, "bet").Model->balanceValue, 0) << "a refusal does not use up the id";
}

TEST_F(AccountTest, AGuestConvertsUnlessTheSocialAccountIsTaken) {
  // The second round converts an account that already holds this very credential, which must
  // succeed like the first.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto converted = Get(users.postUsersConvert, ConvertModel{Social}, UidPath{me.Id}, me.Token);
    EXPECT_TRUE(converted.profile.at("hasFacebook").ToBool());
  }

  // Once converted, the account is no longer reached by its device alone, so the same device name
  // makes a new guest.
  const Player guest = SignInAsGuest("my-device");
  EXPECT_NE(guest.Id, me.Id);
  EXPECT_EQ(ErrorOf(users.postUsersConvert, ConvertModel{Social}, UidPath{guest.Id}, guest.Token), 200004);
  // With both credentials sent, the linked social account wins over the device's current guest.
  // The next line shows that this sign-in did not hand the device over: on its own it still leads
  // to the guest.
  EXPECT_EQ(SignIn({Social, {.type = "silent", .silentId = "my-device"}}).Id, me.Id);
  EXPECT_EQ(SignInAsGuest("my-device").Id, guest.Id);
}

// Unlike in the test above, the social account is not linked to anyone yet. The sign-in therefore
// links it to the guest that the device already has, instead of making a new player.
TEST_F(AccountTest, AFirstSocialLoginTakesOverTheDevicesGuest) {
  EXPECT_EQ(SignIn({Social, {.type = "silent", .silentId = "my-device"}}).Id, me.Id);
  EXPECT_EQ(BackDoor().Profile(me.Id)["hasFacebook"], true);
}

TEST_F(AccountTest, ASocialAccountTakesOnlyTheTokenThatFirstLinkedIt) {
  Get(users.postUsersConvert, ConvertModel{Social}, UidPath{me.Id}, me.Token);
  const auto statusOfSignIn = [&](std::initializer_list<CredentialModel> credentials) {
    return StatusOf(users.postUsersAuthenticate, UserModel{.credentials = credentials});
  };
  EXPECT_EQ(statusOfSignIn({Impostor}), 403);
  // A device credential sent first does not rescue the sign-in: the wrong token refuses the
  // request as a whole.
  EXPECT_EQ(statusOfSignIn({{.type = "silent", .silentId = "another-device"}, Impostor}), 403);
  // An empty token is a malformed request, 400, and not a wrong token, 403.
  EXPECT_EQ(statusOfSignIn({{.type = "facebook", .facebookId = "friendly", .accessToken = ""}}), 400);
  const Player guest = SignInAsGuest("another-device");
  EXPECT_EQ(StatusOf(users.postUsersConvert, ConvertModel{Impostor}, UidPath{guest.Id}, guest.Token), 403);
  EXPECT_EQ(StatusOf(users.postUsersConvert, ConvertModel{Impostor}, UidPath{me.Id}, me.Token), 403)
      << "nor does its owner's session change the token";
  EXPECT_EQ(SignIn({Social}).Id, me.Id);
}

// An account that was linked before the sandbox kept tokens is trusted on its next use, and only with that token after.
TEST_F(AccountTest, ASocialAccountFromAnOlderStoreKeepsTheTokenOfItsNextUse) {
  Get(users.postUsersConvert, ConvertModel{Social}, UidPath{me.Id}, me.Token);
  // The server is destroyed before its store is altered, so the two do not work on the database at
  // the same time.
  server.reset();
  {
    // The inner scope closes this connection before Restart opens the store again.
    sandbox::backend::Database older(sandboxOptions.DataFolder / "backend.sqlite");
    older.Define("ALTER TABLE credentials DROP COLUMN token_digest");
  }
  Restart();

  // The token "guessed" is the first one used since the column was dropped, so it becomes the
  // account's token. The token of the original link is then refused.
  EXPECT_EQ(SignIn({Impostor}).Id, me.Id);
  EXPECT_EQ(StatusOf(users.postUsersAuthenticate, UserModel{.credentials = {Social}}), 403);
}

TEST_F(AccountTest, AnUpdateMergesAndOthersSeeOnlyThePublicProfile) {
  const ProfileModel update{.profile = {{"nickname", "Zoë"}, {"bonusEmail", "z@example.org"}, {"luck", 1e-7}}};
  // The update does not mention the avatar, so finding it in the answer shows that fields are
  // merged and the profile is not replaced.
  const Map mine = Get(users.postUsersUpdate, update, UidPath{me.Id}, me.Token).profile;
  EXPECT_EQ(mine.at("avatar").ToString(), "avatar_01");
  EXPECT_EQ(mine.at("luck").ToDouble(), 1e-7) << "an exponent would read as 0";

  // One of the two ids belongs to nobody. The search leaves it out instead of failing, hence the
  // single result below.
  const QueryParams query{{"query", Json{{"_id", {{"$in", {me.Id, "nobody"}}}}}.dump()}};
  EXPECT_TRUE(Get(users.getUsersSearch, me.Token, query).at(0).profile.contains("bonusEmail"));
  const UsersModel found = Get(users.getUsersSearch, SignInAsGuest("another-device").Token, query);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].profile.at("nickname").ToString(), "Zoë");
  EXPECT_FALSE(found[0].profile.contains("bonusEmail"));
}

TEST_F(AccountTest, ADeletedUserLeavesNothingBehind) {
  // Only testers may delete an account.
  sandboxOptions.TestersPrivileges = true;
  Restart();
  // The new server's client settings are taken over before the testers client is built from the
  // context. GrantTestersPrivileges restarts without this step.
  Use(server->ClientSettings());
  const DorrixUsersClient testers{context, MasterSecret::Included};
  const DorrixDevicesClient devices(context);
  // The device, its link and some experience give the account several kinds of data for the
  // deletion to clear.
  Get(devices.register_, DevicesV1DeviceModel{.id = "ANDROID_ID:my-device"});
  Get(devices.link, DeviceIdPath{"ANDROID_ID:my-device"}, me.Token);
  Gain(50);

  int ended = 0;
  // Declared after `ended`, so the subscription is destroyed before the counter that its callback
  // writes to.
  const Subscription listening = server->Accounts().SessionsEnded.Subscribe([&] { ++ended; });
  EXPECT_EQ(StatusOf(testers.deleteUsersUser, IdPath{me.Id}), 200);
  EXPECT_EQ(ended, 1) << "the match server closes the sockets of the account's sessions";
  EXPECT_EQ(ErrorOf(levels.myProgression, me.Token), 200010);
  EXPECT_EQ(Balance("chip"), 0);
  // The device's tie to the account is gone too: signing in with it makes a new player.
  EXPECT_NE(SignInAsGuest("my-device").Id, me.Id);
}

TEST_F(AccountTest, TheFeatureConfigurationComesAsTexts) {
  const DorrixFeatureconfigClient config(context);
  const auto valuesOf = [](const UserConfigModel& entries) {
    std::map<std::string, std::string> values;
    // An entry holds its value in a map under the entry's own key, so the key is needed twice to
    // reach the text.
    for (const KeyValueModel& entry : entries) values[*entry.key] = *entry.value.at(*entry.key).As<std::string>();
    return values;
  };
  BackDoor().SetFeatureConfig("minVersion", "9.0.0");
  const FeatureContextConfigModel common{.keys = {"s3BucketUrl", "minVersion", "unknown"}};
  // The key "unknown" is left out of the answer without an error. The map sorts by key, so the
  // expected pairs are listed alphabetically, not in the order asked.
  EXPECT_THAT(valuesOf(Get(config.getContextConfiguration, common)),
              ElementsAre(Pair("minVersion", "9.0.0"), Pair("s3BucketUrl", "http://127.0.0.1:7350/assets/main")));
  // The keys travel as a JSON array in one query parameter, and a structured value comes back as
  // JSON text.
  EXPECT_THAT(valuesOf(Get(config.getConfiguration, me.Token, QueryParams{{"keys", R"(["store.categoryKey"])"}})),
              ElementsAre(Pair("store.categoryKey", R"({"ids":["chips","gold"]})")));

  const auto all = valuesOf(Get(config.getConfiguration, me.Token));
  EXPECT_TRUE(all.contains("poker.debug.scenarios"));
  for (const auto& [key, value] : all) {
    if (key.ends_with(".isEnabled")) EXPECT_EQ(value, key == "friends.isEnabled" ? "false" : "true") << key;
  }
}

TEST_F(AccountTest, ConsentHoldsForOnePlayerAndOneVersion) {
  const DorrixLegalClient legal(context);
  const auto statusesOf = [&](const std::string& userId) {
    std::string statuses;
    for (const auto& item : Get(legal.getLegalDocumentValidateRetrieve, QueryParams{{"userId", userId}}).data) {
      statuses += *item.legalDocument->type + "=" + *item.status + ";";
    }
    return statuses;
  };
  // Consent is recorded here under the device name, so asking for me.Id at the end finds GDPR
  // still required.
  const auto opt = [](const char* type, const char* version, const char* status) {
    return OptModel{.type = type, .version = version, .status = status, .userId = "my-device"};
  };
  Get(legal.postOpt,
      OptModelList{opt("GDPR", "1", "optin"), opt("Marketing data usage", "1", "optout"), opt("ToS", "0", "optin")});
  // One invalid status rejects the whole list: the valid Privacy consent sent with it is not
  // stored and stays required below.
  EXPECT_EQ(StatusOf(legal.postOpt, OptModelList{opt("Privacy", "1", "optin"), opt("ToS", "1", "maybe")}), 400);

  // ToS was accepted in version 0, which does not count for the current document, so it is still
  // required.
  EXPECT_EQ(statusesOf("my-device"), "GDPR=optin;Marketing data usage=optout;ToS=required;Privacy=required;");
  EXPECT_THAT(statusesOf(me.Id), testing::StartsWith("GDPR=required;"));
}

TEST_F(AccountTest, EachLevelPaysItsRewardsOnce) {
  // The gains below exceed the 100 experience that an ordinary player may report at a time.
  GrantTestersPrivileges();
  const auto nearly = Gain(99);
  EXPECT_EQ(nearly.action, "none");
  EXPECT_EQ(nearly.percentage, "99.00");

  // 99 + 161 = 260 experience. Level 2 starts at 100 and level 3 takes 160 more, so the player
  // lands exactly on level 3 with 0 towards the next, passing two levels in one gain.
  const auto third = Gain(161);
  EXPECT_EQ(std::tuple(third.level, third.current, third.action), std::tuple(3, 0, "up"));
  std::map<std::string, std::int64_t> told;
  for (const auto& reward : third.rewards) {
    const JsonValue& attributes = reward.product.at("attributeSet")["attributes"];
    told[attributes["balanceType"].ToString()] += attributes["balanceAmount"].ToInt64();
  }
  // The rewards named in the answer are added up by balance type and must equal what was really
  // credited. Gold is compared without the 10 the player starts with.
  EXPECT_THAT(told, ElementsAre(Pair("chip", ChipsGained()), Pair("gold", Balance("gold") - 10)));
  EXPECT_EQ(BackDoor().Profile(me.Id)["progressions"]["global-vlx"], "3");

  // Standing exactly on the threshold, losing 1 drops a level and gaining it back reaches level 3
  // again, this time without rewards.
  EXPECT_EQ(Gain(-1).action, "down");
  EXPECT_TRUE(Gain(1).rewards.empty());
  EXPECT_EQ(Gain(2'000'000'000).action, "done");
  // The two gains add up to 4,000,000,000, more than a 32-bit int holds, yet the progress still
  // reads as complete.
  EXPECT_EQ(Gain(2'000'000'000).percentage, "100.00");
}

TEST_F(AccountTest, AnOverwritePaysOnlyWhenAskedTo) {
  // `unlock` decides whether the levels reached pay their rewards.
  const auto force = [&](int level, int amount, bool unlock) {
    const ProgressionV1OverwriteContributeModel body{me.Id, unlock, {{"global-vlx", {level, amount, true}}}};
    return Ask(levels.overwriteProgression, body, me.Token);
  };
  EXPECT_EQ(force(30, 0, true).ResponseStatusCode(), 403) << "only the debug panel sets a level";
  GrantTestersPrivileges();
  EXPECT_EQ(force(5, 7, false).Model->progressions.at("global-vlx").current, 7);
  // An ordinary gain after the unpaid jump to level 5 must not pay for the skipped levels
  // afterwards.
  Gain(1);
  EXPECT_EQ(ChipsGained(), 0);
  EXPECT_EQ(force(6, 0, true).Model->progressions.at("global-vlx").rewards.size(), 2u);
  EXPECT_EQ(ChipsGained(), 150'000);
  // Level 1 ends at 100 experience, so 100 within level 1 is a contradiction and is rejected.
  EXPECT_EQ(force(1, 100, false).ResponseStatusCode(), 400);
}

// The game reports its own prizes and experience, so the sandbox bounds them by the game's tables.
TEST_F(AccountTest, ABalanceTakesOnlyWhatTheGameItselfCredits) {
  struct Case {
    const char* Type;
    double Value;
    int Status;
  };
  // The order matters, as the cases share one player's balances. Gold can be credited just as far
  // as it was charged before: after -1, a credit of 2 is refused, 1 is accepted, and another 1 is
  // refused, which leaves the initial 10.
  const Case cases[] = {
      {"chip", 420'000, 200}, {"chip", 420'001, 403}, {"gold", 1, 403},  // no drop was charged yet
      {"gold", -1, 200},      {"gold", 2, 403},       {"gold", 1, 200},       {"gold", 1, 403},
      {"scratcher", 1, 403},  {"scratcher", 0, 200},  {"scratcher", -1, 200},
  };
  // The running number gives each case its own id, so equal adjustments such as the two of 1 gold
  // are not taken for repeats.
  for (int number = 0; const auto& [type, value, status] : cases) {
    const auto result = Adjustment(type, value, std::to_string(number++));
    EXPECT_EQ(result.ResponseStatusCode(), status) << type << " " << value;
    // The backend's own refusal carries a code of its own, which a host's or a proxy's 403 does not.
    if (status == 403) EXPECT_EQ(result.DorrixError().code, 400010) << type << " " << value;
  }
  EXPECT_EQ(ChipsGained(), 420'000);
  EXPECT_EQ(Balance("gold"), 10);
  EXPECT_EQ(Balance("scratcher"), 0);

  GrantTestersPrivileges();
  EXPECT_EQ(StatusOfAdjustment("gold", 1'000'000, "tester's gold"), 200);
  EXPECT_EQ(StatusOfAdjustment("scratcher", 5, "tester's tickets"), 200);
  EXPECT_EQ(Balance("gold"), 1'000'010);
}

TEST_F(AccountTest, ExperienceComesAtMostAHandsWorthAtATime) {
  // 101 is one over the bound and 2,147,483,647 is the largest 32-bit int. Exactly 100 passes, and
  // reaches level 2 with its 50,000 chips.
  EXPECT_EQ(StatusOfGain(101), 403);
  EXPECT_EQ(StatusOfGain(2'147'483'647), 403);
  EXPECT_EQ(Gain(100).level, 2);
  EXPECT_EQ(ChipsGained(), 50'000);

  GrantTestersPrivileges();
  EXPECT_EQ(Gain(2'000'000'000).action, "done");
}

TEST_F(AccountTest, AnalyticsKeepABoundedTailWithoutRepeats) {
  const DorrixAnalyticsClient analytics(context);
  const auto post = [&](int number, const std::string& token) {
    const AnalyticEventRequestModelV1 event{.uuid = std::to_string(number), .sessionToken = token};
    EXPECT_EQ(StatusOf(analytics.postAnalyticEventHandler, event), 200);
  };
  // Events 0 to 1000 are 1001, and 1001 sent twice adds one more, 1002 in all. A tail of 1000
  // drops 0 and 1 and starts at "2"; had the repeat been kept, it would start at "3". An unknown
  // session token does not stop an event from being accepted.
  for (int number = 0; number <= 1000; ++number) post(number, "expired");
  post(1001, me.Token);
  post(1001, me.Token);

  const std::vector<Json> tail = BackDoor().AnalyticsTail();
  ASSERT_EQ(tail.size(), 1000u);
  EXPECT_EQ(tail.front()["uuid"], "2");
  EXPECT_EQ(tail.back()["userId"], me.Id);
}

}  // namespace
}  // namespace vorlix::dorrix
