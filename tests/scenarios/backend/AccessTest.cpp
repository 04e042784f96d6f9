// Who is heard, and what a request that is not in order can do.
#include <fmt/chrono.h>

#include "dorrix/core/SecurityUtil.h"
#include "dorrix/leaderboard/DorrixLeaderboardClient.h"
#include "dorrix/poker/DorrixPokerClient.h"
#include "dorrix/progression/DorrixProgressionClient.h"
#include "sandbox/backend/internal/core/Database.h"
#include "sandbox/backend/internal/services/LeaderboardService.h"
#include "sandbox/backend/internal/services/UsersService.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

using testing::HasSubstr;

// Requests go straight to server->Handle, bypassing the network, so a test can alter one after the
// SDK has signed it. Signed captures what the SDK would send as the current `me`, and
// ExpectRefused hands it over and checks the answer. Changes to sandboxOptions take effect through
// Restart, so a test makes them first and signs its requests afterwards.
class AccessTest : public BackendTest {
protected:
  /// The request that the SDK makes of these pieces, kept from reaching the sandbox.
  HttpRequest Signed(std::string method, std::string path, std::string body, SigningMode mode = SigningMode::User) {
    // Stays empty until the SDK sends something. If nothing is sent, value() below throws, so the
    // test fails instead of going on with a blank request.
    std::optional<HttpRequest> sent;
    network.SetFaults([&](const HttpRequest& request) {
      sent = request;
      return Fault{Fault::Kind::NoAnswer};
    });
    // The token is that of `me` at the time of the call, so a test that signs in again must assign
    // `me` before it asks for a request.
    runner.Run({environment, options},
               {.Method = method, .Url = path, .Content = body, .SessionToken = me.Token, .Mode = mode}, {});
    EXPECT_TRUE(RunUntil([&] { return sent.has_value(); }));
    // The fault handler holds a reference to the local `sent`, so it has to be replaced before
    // this method returns. It would otherwise also swallow the test's later calls through the SDK.
    network.SetFaults({});
    return sent.value();
  }

  /// What the sandbox's owner has, and a client of a sandbox without testers' privileges does not.
  void HoldMasterSecret() {
    // Taken from the sandbox's own data folder, and not from its client settings, so that Signed
    // can make a valid Master signature while the sandbox runs without testers' privileges.
    environment.masterSecret = Settings::Load(sandboxOptions.DataFolder / "secrets.json").GetString("masterSecret");
  }

  // Parsing throws if the body is not JSON, so a refusal must be well formed too. The chips are
  // compared with the start, so call this before a request of the same test has credited `me`, or
  // it fails for that credit.
  void ExpectRefused(const HttpRequest& request, int status) {
    const HttpResponse response = server->Handle(request);
    EXPECT_EQ(response.Status, status) << response.Body;
    EXPECT_TRUE(Json::parse(response.Body).contains("message"));
    EXPECT_EQ(ChipsGained(), 0);
  }

  /// Restarts the sandbox with this many rivals on every board, and signs a new guest in to it.
  void SeedRivals(int count) {
    // The folder is named after the count, and copying onto files that exist throws, so a test can
    // use a count once.
    const std::filesystem::path seed = folder.Path() / fmt::format("seed-{}", count);
    std::filesystem::copy(sandboxOptions.SeedFolder, seed);
    // The first rival serves as the template: the copies keep its other fields and differ in
    // nickname and pot score.
    const Json rival = Json::parse(files::Read(seed / "rivals.json").value()).front();
    Json rivals = Json::array();
    for (int index = 0; index < count; ++index) {
      rivals.push_back(rival);
      rivals.back()["nickname"] = fmt::format("Rival{}", index);
      // The score is the index, so the last rival leads the board: with 2400 of them Rival2399 is
      // first with 2399, and Rival2397 is third.
      rivals.back()["scores"]["pot"] = index;
    }
    files::Write(seed / "rivals.json", rivals.dump());
    sandboxOptions.SeedFolder = seed;
    // The restart comes before the sign-in, so that `me` is a player of the sandbox with the new
    // seed.
    Restart();
    me = SignInAsGuest(fmt::format("device-{}", count));
  }

  // These paths are built once, from the `me` of the fixture's construction. Signing in again as
  // "my-device" keeps the account and so the paths, but after SeedRivals `me` is another guest and
  // they no longer name it.
  std::string chips = "/balance/v1/balance/dorrix/kst/user/" + me.Id + "/chip";
  std::string adjustment = "/balance/v1/balance/adjustment/dorrix/kst/user/" + me.Id + "/chip";
  std::string credit = R"({"value":5,"clientUUID":"a"})";
};

TEST_F(AccessTest, ARequestThatWasChangedAfterSigningIsRefused) {
  const HttpRequest genuine = Signed("POST", adjustment, credit);
  // Between them the pairs touch the body, the path, the content type, the date and the parts of
  // the authorization header. "/%63hip" decodes to "/chip", so even another spelling of the same
  // path must break the signature.
  const std::pair<const char*, const char*> changes[] = {
      {R"("value":5)", R"("value":9)"}, {"/chip", "/gold"},   {"/chip", "/%63hip"},
      {"application/", "text/"},        {"/2026-", "/2027-"}, {":kst|", ":other|"},
      {"ORLUND1", "ORLUND2"},           {"|session|", "|"},   {"Signature:", "Signature:0"},
      {" Signature:", " Nothing"}};
  for (const auto& [from, to] : changes) {
    SCOPED_TRACE(to);
    // The replacement runs over URL, body and headers, so a pair need not say where its text is.
    // If the text is found nowhere, the request stays genuine and is accepted, and ExpectRefused
    // fails: a pair that has gone stale shows itself.
    HttpRequest forged = genuine;
    forged.Url = text::ReplaceAll(forged.Url, from, to);
    forged.Body = text::ReplaceAll(forged.Body, from, to);
    for (auto& header : forged.Headers) header.second = text::ReplaceAll(header.second, from, to);
    ExpectRefused(forged, 401);
  }
  ExpectRefused({.Method = "POST", .Url = genuine.Url, .Body = credit}, 401);
  // Last, because it credits chips, which ExpectRefused does not allow. It also shows that the
  // refusals above came from the changes and not from the request itself.
  EXPECT_EQ(server->Handle(genuine).Status, 200);
}

TEST_F(AccessTest, EachRouteTakesOnlyTheSecretOfItsMode) {
  sandboxOptions.TestersPrivileges = true;
  Restart();
  // The restarted sandbox runs with testers' privileges, and the client takes its settings anew so
  // that it can sign in Master mode.
  Use(server->ClientSettings());
  ExpectRefused(Signed("POST", adjustment, credit, SigningMode::App), 401);
  ExpectRefused(Signed("POST", adjustment, credit, SigningMode::Master), 401);
  ExpectRefused(Signed("POST", chips, credit, SigningMode::User), 401);
  ExpectRefused(Signed("DELETE", "/users/delete/" + me.Id, "", SigningMode::App), 401);

  // The amount is written with an exponent and must still be taken as a whole number. This comes
  // after the refusals because it changes the balance that they check.
  EXPECT_EQ(server->Handle(Signed("POST", chips, R"({"value":1E+15})", SigningMode::Master)).Status, 200);
  EXPECT_EQ(Get(DorrixBalanceClient(context).getBalance, AddressOf(me), me.Token).value, 1e15);
}

TEST_F(AccessTest, WithoutTestersPrivilegesTheMasterSecretIsNeitherHandedOutNorHeard) {
  EXPECT_FALSE(server->ClientSettings().Has("backend.masterSecret"));
  EXPECT_FALSE(text::Contains(files::Read(server->WriteClientSettings()).value(), "master"));

  HoldMasterSecret();
  const Player other = SignInAsGuest("other-device");
  // Read before the refused requests are made, to be compared at the end.
  const Json profile = BackDoor().Profile(other.Id);
  // These carry valid Master signatures, so the answer is 403 for the missing privileges, where a
  // wrong secret gives 401.
  const HttpRequest refused[] = {
      Signed("POST", "/balance/v1/balance/dorrix/kst/user/" + other.Id + "/chip", R"({"value":0})",
             SigningMode::Master),
      Signed("POST", "/balance/v1/balance/dorrix/kst/user/" + me.Id + "/gold", R"({"value":1000000000})",
             SigningMode::Master),
      Signed("DELETE", "/users/delete/" + other.Id, "", SigningMode::Master),
  };
  for (const HttpRequest& request : refused) {
    SCOPED_TRACE(request.Url);
    ExpectRefused(request, 403);
    EXPECT_THAT(server->Handle(request).Body, HasSubstr("testers' privileges"));
  }
  // ExpectRefused looks at the chips of `me` alone, so the other player's chips and profile and
  // the gold are checked here. The other player's gold, which no request touched, stands for the
  // starting amount.
  EXPECT_EQ(BackDoor().Balance(other.Id, "chip"), StartingChips);
  EXPECT_EQ(Balance("gold"), BackDoor().Balance(other.Id, "gold"));
  EXPECT_EQ(BackDoor().Profile(other.Id), profile);
}

TEST_F(AccessTest, ASignatureDatedFarFromItsSessionsTimeIsRefused) {
  // Signs by hand, since the SDK would take the date from the clock. The date doubles as
  // clientUUID, so that credits with different dates are different operations. The signature
  // covers the path without the "/sandbox" that the URL has in front.
  const auto signedOn = [&](const std::string& date) {
    const std::string body = R"({"value":5,"clientUUID":")" + date + R"("})";
    const std::string signature = SecurityUtil::Sign(
        environment.userSecret,
        {.Method = "POST", .Path = adjustment, .Date = date, .Body = body, .ContentType = "application/json"});
    return HttpRequest{.Method = "POST",
                       .Url = "/sandbox" + adjustment,
                       .Headers = {{"Content-Type", "application/json"},
                                   {"Authorization", SecurityUtil::BuildAuthHeader("kst", me.Token, date, signature)}},
                       .Body = body};
  };
  // The local time, as the SDK writes it, moved by so much; the sandbox's clock stays where it is.
  const auto signedAt = [&](Seconds shift) {
    // Cut to whole seconds, because %S would otherwise print the fraction as well and the date
    // would not have the form that is expected.
    return signedOn(fmt::format("{:%d/%m/%Y-%H.%M.%S}",
                                std::chrono::floor<std::chrono::seconds>(clock.UtcNow() + clock.UtcOffset() + shift)));
  };
  // Signed in again from Kolkata: the session keeps that zone's time.
  clock.SetZone("Asia/Kolkata", 5h + 30min);
  me = SignInAsGuest("my-device");
  // The second shift is one second past the bound of 15 minutes. The fourth takes Kolkata's offset
  // away again, which is a device that writes UTC: its date is 5 h 30 min behind the session's.
  for (const Seconds shift :
       {Seconds(-16min), Seconds(15min + 1s), Seconds(1h), Seconds(-5h - 30min), Seconds(-26 * 365 * 24h)}) {
    SCOPED_TRACE(shift.count());
    ExpectRefused(signedAt(shift), 401);
    const Json refusal = Json::parse(server->Handle(signedAt(shift)).Body);
    EXPECT_EQ(refusal["code"], 200040);
    EXPECT_THAT(refusal["message"].get<std::string>(), HasSubstr("clock skew"));
  }
  // A skew past the bound is never rounded down to it.
  EXPECT_THAT(server->Handle(signedAt(15min + 1s)).Body, HasSubstr("is 15 minutes and 1 second from the time of its "
                                                                   "session, which is dated in UTC+05:30"));
  // The first date is well formed but long past. The others cannot be read as dates: a 31st of
  // February, parts of one digit, an hour 24, a trailing space, and a word.
  for (const std::string date : {"01/01/2000-00.00.00", "31/02/2026-11.00.00", "2/3/2026-11.00.00",
                                 "02/03/2026-24.00.00", "02/03/2026-11.00.00 ", "now"}) {
    SCOPED_TRACE(date);
    ExpectRefused(signedOn(date), 401);
  }
  // The bound itself is still accepted, on both sides. These requests credit chips, so they follow
  // the calls of ExpectRefused.
  for (const Seconds shift : {Seconds(-15min), Seconds(0s), Seconds(15min)}) {
    EXPECT_EQ(server->Handle(signedAt(shift)).Status, 200);
  }

  // Signed in again from another zone, the session keeps the new one.
  clock.SetZone("America/St_Johns", -3h - 30min);
  me = SignInAsGuest("my-device");
  // St John's is 9 hours behind Kolkata (5 h 30 min and 3 h 30 min), so a shift of 9 h gives the
  // old zone's time. The status is compared directly because chips have been credited by now.
  EXPECT_EQ(server->Handle(signedAt(9h)).Status, 401) << "the zone of the sign-in before";
  EXPECT_EQ(server->Handle(signedAt(0s)).Status, 200);
}

TEST_F(AccessTest, OnlyASignInWithTheAccountsCredentialMovesItsSessionToAnotherZone) {
  const DorrixBalanceClient balances(context);
  clock.SetZone("Europe/Berlin", 1h);
  me = SignInAsGuest("my-device");
  // Summer time begins, and the device's dates move an hour on.
  clock.SetZone("Europe/Berlin", 2h);
  // The session was opened at UTC+1 and the request is dated in UTC+2: an hour apart, four times
  // the skew that is allowed.
  EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(me), me.Token), 200040);
  // A resume dated in another zone, as a captured one sent again hours later is, leaves the session where it was.
  EXPECT_EQ(SignIn({{.type = "session", .sessionToken = me.Token}}).Token, me.Token);
  // The resume gave back the same token, and the session still expects UTC+1.
  EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(me), me.Token), 200040);

  // A sign-in with the device's credential opens a second session, with its own token and zone, on
  // the same account.
  const Player renewed = SignInAsGuest("my-device");
  EXPECT_EQ(renewed.Id, me.Id);
  EXPECT_NE(renewed.Token, me.Token);
  EXPECT_EQ(StatusOf(balances.getBalance, AddressOf(renewed), renewed.Token), 200);
  // Back at UTC+1 the two sessions change roles: the zone belongs to the session and not to the
  // account.
  clock.SetZone("Europe/Berlin", 1h);
  EXPECT_EQ(StatusOf(balances.getBalance, AddressOf(me), me.Token), 200) << "the first session keeps its zone";
  EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(renewed), renewed.Token), 200040);
}

TEST_F(AccessTest, AUserNeedsALiveSession) {
  const DorrixBalanceClient balances(context);
  // No token and an unknown token have codes of their own; a session that has ended answers like
  // an unknown one.
  EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(me), ""), 200009);
  EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(me), "made-up"), 200010);

  // The lambdas hold references, so the logout ends the session of whichever `me` is current in
  // its round.
  const Action endings[] = {[&] { Ask(DorrixUsersClient(context).postUsersLogout, me.Token); },
                            [&] { BackDoor().ExpireSessions(); }, [&] { Skip(30 * 24h); }};
  for (const Action& end : endings) {
    me = SignInAsGuest("my-device");
    // Shows that the session was alive, so that the refusal after end() can be put down to the
    // ending.
    EXPECT_EQ(StatusOf(balances.getBalance, AddressOf(me), me.Token), 200);
    end();
    EXPECT_EQ(ErrorOf(balances.getBalance, AddressOf(me), me.Token), 200010);
  }
}

TEST_F(AccessTest, AUserCannotTouchAnother) {
  // The id of `me` with the token of another account: helpers that build their address from a
  // Player aim at `me` while the request is signed in as somebody else.
  const Player thief{me.Id, SignInAsGuest("another-device").Token};
  const Json before = BackDoor().Profile(me.Id);
  const DorrixUsersClient users(context);
  const CredentialModel social{.type = "facebook", .facebookId = "f", .accessToken = "t"};
  const int statuses[] = {
      Adjust(thief, -5, "a").ResponseStatusCode(),
      StatusOf(DorrixBalanceClient(context).getBalance, AddressOf(me), thief.Token),
      StatusOf(users.postUsersUpdate, ProfileModel{.profile = {{"nickname", "x"}}}, UidPath{me.Id}, thief.Token),
      StatusOf(users.postUsersConvert, ConvertModel{social}, UidPath{me.Id}, thief.Token),
      StatusOf(DorrixProgressionClient(context).overwriteProgression,
               ProgressionV1OverwriteContributeModel{.userId = me.Id}, thief.Token),
      StatusOf(DorrixPokerClient(context).computeStats, PokerV1StatsModel{.users = {{.userId = me.Id}}}, thief.Token),
      StatusOf(DorrixLeaderboardClient(context).addUserScore,
               LeaderBoardV1UserScoresModel{.data = {{me.Id, "pot", "global-vlx", 1}}}, thief.Token)};
  EXPECT_THAT(statuses, testing::Each(403));
  EXPECT_EQ(BackDoor().Profile(me.Id), before);
  EXPECT_EQ(ChipsGained(), 0);
}

TEST_F(AccessTest, AMalformedRequestChangesNothing) {
  // Among these are a missing clientUUID, a number in quotes, a fraction, a number too large for a
  // balance and one too large for a double.
  for (const std::string& body : std::vector<std::string>{
           "", "{", "[]", R"({"value":5})", R"({"value":"5","clientUUID":"a"})", R"({"value":0.5,"clientUUID":"a"})",
           R"({"value":1e300,"clientUUID":"a"})", R"({"value":1e999,"clientUUID":"a"})",
           R"({"value":5,"clientUUID":"a","metadata":)" + std::string(1'000, '[') + std::string(1'000, ']') + "}"}) {
    // Cut short because the last body holds 2,000 brackets.
    SCOPED_TRACE(body.substr(0, 60));
    ExpectRefused(Signed("POST", adjustment, body), 400);
  }

  const Json before = BackDoor().Profile(me.Id);
  // The long note is refused with 400 and not 413, so it passes the bound on the request's body
  // and fails as a profile; a note of 12,000 characters is accepted in a later test.
  for (const std::string& profile : std::vector<std::string>{R"({"nickname":5})", R"({"stats":null})", "7",
                                                             R"({"note":")" + std::string(20'000, 'x') + R"("})"}) {
    ExpectRefused(Signed("POST", "/users/update/" + me.Id, R"({"profile":)" + profile + "}"), 400);
  }
  EXPECT_EQ(BackDoor().Profile(me.Id), before);
}

TEST_F(AccessTest, ABodyOrQueryNestedPastTheBoundIsUnreadable) {
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  const auto body = [&](int levels) {
    // The body's own object is one level, so metadata gets one fewer: body(65) is an object around
    // 64 arrays. The query below has no object around it and takes the full count.
    return R"({"value":5,"clientUUID":")" + std::to_string(levels) + R"(","metadata":)" + nested(levels - 1) + "}";
  };
  for (const HttpRequest& request :
       {Signed("POST", adjustment, body(MaxJsonDepth + 1)),
        Signed("GET", "/users/search?query=" + text::PercentEncode(nested(MaxJsonDepth + 1)), "")}) {
    ExpectRefused(request, 400);
    EXPECT_THAT(server->Handle(request).Body, HasSubstr("64 levels"));
  }
  EXPECT_EQ(server->Handle(Signed("POST", adjustment, body(MaxJsonDepth))).Status, 200);
  EXPECT_EQ(ChipsGained(), 5);
}

TEST_F(AccessTest, EachOperationTakesABodyNoLargerThanItNeeds) {
  // A credit of 5 chips whose body is `size` bytes long.
  const auto credit = [](std::size_t size) {
    // The subtracted 3 is the length of the closing quote and two braces, so the result is exactly
    // `size` bytes. A size below that of the fixed text would wrap around, as it is unsigned.
    std::string body = R"({"value":5,"clientUUID":")" + std::to_string(size) + R"(","metadata":{"note":")";
    return body + std::string(size - body.size() - 3, 'x') + R"("}})";
  };
  // A body of about a megabyte made of tiny members, with a valid credential at its very end.
  std::string manyMembers = "{";
  for (int member = 0; manyMembers.size() < 1'000'000; ++member) manyMembers += fmt::format(R"("{:x}":0,)", member);
  manyMembers += R"("credentials":[{"type":"silent","silentId":"my-device"}]})";

  for (const HttpRequest& request :
       {Signed("POST", adjustment, credit(4097)), Signed("POST", "/users/authenticate", manyMembers, SigningMode::App),
        Signed("GET", chips, R"({"pad":")" + std::string(2'000, 'x') + R"("})")}) {
    SCOPED_TRACE(request.Url);
    ExpectRefused(request, 413);
    EXPECT_THAT(server->Handle(request).Body, HasSubstr("takes at most"));
    // The bound comes before the signature: a body that is too large costs nothing but its length.
    HttpRequest bare = request;
    bare.Headers.clear();
    ExpectRefused(bare, 413);
  }
  // One byte less than the credit refused above, so the bound is exactly 4096 bytes.
  EXPECT_EQ(server->Handle(Signed("POST", adjustment, credit(4096))).Status, 200);
  EXPECT_EQ(ChipsGained(), 5);
  // Three times what a credit may have: the bound depends on the operation.
  const std::string largeProfile = R"({"profile":{"note":")" + std::string(12'000, 'x') + R"("}})";
  EXPECT_EQ(server->Handle(Signed("POST", "/users/update/" + me.Id, largeProfile)).Status, 200);
}

TEST_F(AccessTest, ALeaderboardsPageIsBoundedWhateverItsQueryAsks) {
  // A board of more rivals than a page holds.
  SeedRivals(3 * sandbox::backend::LeaderboardService::MaxPage);

  const std::string board = "/leaderboard/v1/ranks/global-vlx/all/pot/weekly";
  const auto ask = [&](const std::string& query) { return server->Handle(Signed("GET", board + query, "")); };
  const HttpResponse page = ask(fmt::format("?limit={}&skip=0", sandbox::backend::LeaderboardService::MaxPage));
  // 4,000,000,000 is too large for a signed 32-bit number but fits an unsigned one. It is cut down
  // to a full page, whereas 99999999999 below fits neither and is refused.
  const HttpResponse huge = ask("?limit=4000000000&skip=0");
  ASSERT_EQ(huge.Status, 200) << huge.Body;
  EXPECT_EQ(Json::parse(huge.Body)["data"].size(), sandbox::backend::LeaderboardService::MaxPage);
  // Equal length means that nothing else in the answer grows with the limit that was asked for.
  EXPECT_EQ(huge.Body.size(), page.Body.size());
  // The game's own ask, and a page past the end.
  EXPECT_EQ(Json::parse(ask("?limit=100&skip=0").Body)["data"].size(), 100);
  EXPECT_EQ(Json::parse(ask("?limit=4000000000&skip=4000000000").Body)["data"].size(), 0);
  for (const char* const query :
       {"?limit=-1&skip=0", "?limit=99999999999&skip=0", "?limit=1e3&skip=0", "?skip=0", "?limit=10&skip=x"}) {
    SCOPED_TRACE(query);
    EXPECT_EQ(ask(query).Status, 400);
  }
}

// A page reads its own rows in the order of an index: eight times the board may cost a log more, where a page that
// sorted the board, put every rival on it again or walked a skip past its end would cost up to eight times. A skip
// within what is listed costs its steps through the index, up to the depth that is listed.
TEST_F(AccessTest, ALeaderboardsPageCostsWhatItHoldsNotWhatTheBoardHolds) {
  using sandbox::backend::LeaderboardService;
  const struct {
    const char* Page;
    const char* Query;
  } cases[] = {
      {"the top", "?limit=1&skip=0"},
      {"past what is listed", "?limit=4000000000&skip=4000000000"},
  };
  const std::string board = "/leaderboard/v1/ranks/global-vlx/all/pot/weekly";
  const auto costs = [&](int rivals) {
    SeedRivals(rivals);
    std::vector<std::chrono::nanoseconds> best;
    for (const auto& [page, query] : cases) {
      const HttpRequest request = Signed("GET", board + query, "");
      // The first ask of a period puts the rivals on its boards.
      EXPECT_EQ(server->Handle(request).Status, 200);
      auto least = std::chrono::nanoseconds::max();
      // The shortest of three rounds counts, since other work on the machine can lengthen a
      // measurement but not shorten it.
      for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = server->Handle(request);
        least = std::min(least, std::chrono::steady_clock::now() - start);
        EXPECT_EQ(response.Status, 200) << response.Body;
      }
      best.push_back(least);
    }
    return best;
  };
  constexpr int Rivals = 300;
  // The larger board, 2400 rivals, must reach beyond the listed depth. Otherwise the last page
  // checked below would end because the rivals run out and not because of MaxDepth.
  static_assert(8 * Rivals > LeaderboardService::MaxDepth);
  const auto small = costs(Rivals);
  // Measured second on purpose: the sandbox keeps the board that was seeded last, and the checks
  // after the loop count on these 2400 rivals.
  const auto large = costs(8 * Rivals);

  for (std::size_t index = 0; index < std::size(cases); ++index) {
    SCOPED_TRACE(cases[index].Page);
    // The limit of 3 lies between the two outcomes: from 300 to 2400 rows a logarithm grows by
    // about 1.4 times, a full pass by 8.
    EXPECT_LT(static_cast<double>(large[index].count()) / small[index].count(), 3)
        << small[index].count() << " ns and " << large[index].count();
  }

  // What the game shows is as it was: the best first, and ranks that follow on.
  const Json top = Json::parse(server->Handle(Signed("GET", board + "?limit=3&skip=0", "")).Body)["data"];
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0]["score"], 8 * Rivals - 1);
  EXPECT_EQ(top[2]["position"], 3);
  EXPECT_EQ(top[2]["user"]["profile"]["nickname"], fmt::format("Rival{}", 8 * Rivals - 3));
  // Asks for 200 rows starting ten before the listed depth, and gets those ten.
  const Json deepest = Json::parse(
      server->Handle(Signed("GET", board + fmt::format("?limit=200&skip={}", LeaderboardService::MaxDepth - 10), ""))
          .Body)["data"];
  ASSERT_EQ(deepest.size(), 10u);
  EXPECT_EQ(deepest[9]["position"], LeaderboardService::MaxDepth);

  // A board of some thousands sorts quickly enough to hide among the rest of a request, so its plan is read too.
  server.reset();
  // Opened once the sandbox has let go of it; from here on the test has no server.
  sandbox::backend::Database store(sandboxOptions.DataFolder / "backend.sqlite");
  std::string plan;
  // SQLite describes the plan of the query as written here without running it. Column 3 holds the
  // description of a step, and "TEMP B-TREE" in it means that rows are sorted separately instead
  // of being read in the index's order.
  for (const auto& row : store.Select(R"(EXPLAIN QUERY PLAN SELECT scores.user_id, scores.score, users.profile
                                         FROM scores JOIN users ON users.id = scores.user_id
                                         WHERE board = 'pot' AND interval = 'weekly' AND start = 0
                                         ORDER BY score DESC, user_id LIMIT 10 OFFSET 10)")) {
    plan += row.Text(3) + "\n";
  }
  EXPECT_THAT(plan, HasSubstr("COVERING INDEX")) << plan;
  EXPECT_THAT(plan, testing::Not(HasSubstr("TEMP B-TREE"))) << plan;
}

TEST_F(AccessTest, ASearchLooksForABoundedNumberOfPlayers) {
  std::vector<std::string> ids(3 * sandbox::backend::UsersService::MaxSearched, me.Id);
  // The made-up ids start with "!", and the padding to four digits keeps their order as text the
  // same as by number. The player's own id comes last, both in the list and when sorted.
  for (std::size_t index = 0; index < ids.size(); ++index) ids[index] = fmt::format("!{:04}", index);
  ids.push_back(me.Id);
  const Json query = {{"_id", {{"$in", ids}}}};
  const HttpResponse found =
      server->Handle(Signed("GET", "/users/search?query=" + text::PercentEncode(query.dump()), ""));
  ASSERT_EQ(found.Status, 200) << found.Body;
  EXPECT_EQ(Json::parse(found.Body).size(), 0) << "the player's own id sorts after the bound's";
  const Json mine = {{"_id", {{"$in", {me.Id}}}}};
  // The same id is found when asked for alone, so the empty answer above is due to the bound.
  EXPECT_EQ(
      Json::parse(server->Handle(Signed("GET", "/users/search?query=" + text::PercentEncode(mine.dump()), "")).Body)
          .size(),
      1);
}

TEST_F(AccessTest, WhatTheGameDoesNotCallIsNotFound) {
  // With a valid Master signature the DELETE below still gets 404 and not the 403 for missing
  // privileges: an unknown route is answered as such first.
  HoldMasterSecret();
  ExpectRefused(Signed("DELETE", chips, "", SigningMode::Master), 404);
  ExpectRefused(Signed("GET", chips + "s", ""), 404);
  ExpectRefused(Signed("GET", "/store/v1/product/'%20OR%201=1", ""), 404);
  ExpectRefused({.Url = "/"}, 404);
  // A lone \xff is not valid UTF-8. ExpectRefused parses the answer, so the refusal must be proper
  // JSON even for such a path.
  ExpectRefused({.Url = "/sandbox/\xff"}, 404);
}

TEST_F(AccessTest, NoPathLeavesTheAssetFolder) {
  // Placed inside the data folder, so that "/../secrets.json" would lead to a file that is really
  // there.
  sandboxOptions.DeliveryFolder = sandboxOptions.DataFolder / "delivery";
  files::Write(sandboxOptions.DeliveryFolder / "main/a b", "bytes");
  Restart();
  // The path is percent-decoded, the query is ignored, and no signature is needed.
  EXPECT_EQ(*server->Handle({.Url = "/assets/main/a%20b?fresh=1"}).SharedBody, "bytes");

  // Joining an absolute path to a folder with std::filesystem drops the folder, so this form has
  // to be refused apart from the ones with dots.
  const std::string absolute = (sandboxOptions.DataFolder / "secrets.json").string();
  // Besides the ways out of the folder, the list has an existing file's name with a zero byte
  // after it, a folder, and no name at all.
  for (const std::string& path : std::vector<std::string>{
           "/../secrets.json", "/%2e%2e/secrets.json", "/..%2Fsecrets.json", "/main/../../secrets.json", "/" + absolute,
           "/" + text::PercentEncode(absolute), "/main/a%20b%00", "/main", ""}) {
    SCOPED_TRACE(path);
    ExpectRefused({.Url = "/assets" + path}, 404);
  }
}

TEST_F(AccessTest, TheStoreHoldsNothingThatSignsAPlayerIn) {
  // Sends the device's id in a path, and the next request sends it with the session's token in a
  // body, so that both have passed through the sandbox before its store is read.
  server->Handle(Signed("GET", "/devices/v1/link/ANDROID_ID:my-device", ""));
  server->Handle(Signed("POST", "/analytics/v1/event/postEvent",
                        Json{{"sessionToken", me.Token}, {"deviceId", "my-device"}}.dump(), SigningMode::App));
  server.reset();
  const std::string store = files::Read(sandboxOptions.DataFolder / "backend.sqlite").value();
  // Finding the player's id proves that this is the store in use and that its text can be
  // searched; without that the two checks below could pass on an empty file.
  EXPECT_TRUE(text::Contains(store, me.Id));
  EXPECT_FALSE(text::Contains(store, me.Token));
  EXPECT_FALSE(text::Contains(store, "my-device"));
}

}  // namespace
}  // namespace vorlix::dorrix
