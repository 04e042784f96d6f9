// Starting a sandbox, and the program vorlix-sandbox over real sockets.
#include <sys/wait.h>
#include <unistd.h>

#include "platform/crypto/Crypto.h"
#include "platform/tcp/TcpHost.h"
#include "platform/vendors/match_client/MatchClient.h"
#include "sandbox/backend/internal/core/Database.h"
#include "tests/harness/TestLog.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using StartTest = BackendTest;

TEST_F(StartTest, AMistakeInASeedIsReportedWithFileAndKey) {
  struct Mistake {
    const char* File;
    const char* From;
    const char* To;
    const char* Report;
  };
  const Mistake mistakes[] = {
      {"tables.json", R"("players": 5)", R"("players": 10)",
       R"(tables.json: "ring[0].players" must be a whole number)"},
      {"tables.json", R"("Turbo": )", R"("Quick": )", R"(tables.json: "ring[1].speed" must be one of the speeds)"},
      {"catalogue.json", "kstGoldSku1", "kstChipsSku1", R"(catalogue.json: "[1].products[0].sku" must be unique)"},
      {"new-player.json", R"("gold")", R"("silver")", R"(new-player.json: "balances.silver" must be)"},
      {"missions.json", R"("milestones")", R"("steps")", R"(missions.json: "daily[0].milestones" must be a list)"},
      {"legal.json", "]", "", "legal.json is not valid JSON"},
  };
  const fs::path shipped = std::exchange(sandboxOptions.SeedFolder, folder.Path() / "seed");
  for (const auto& [file, from, to, report] : mistakes) {
    fs::copy(shipped, sandboxOptions.SeedFolder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    files::Write(sandboxOptions.SeedFolder / file, text::ReplaceAll(files::Read(shipped / file).value(), from, to));
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(report)));
  }
}

TEST_F(StartTest, ASecondSandboxCannotTakeTheFolder) {
  EXPECT_THAT([&] { sandbox::Sandbox second(sandboxOptions, loop); },
              ThrowsMessage<std::exception>(HasSubstr("another sandbox is using it")));
}

TEST_F(StartTest, TheStoreAndItsWalAreTheOwnersAloneHoweverTheyWereLeft) {
  const fs::path store = sandboxOptions.DataFolder / "backend.sqlite";
  const fs::path wal = fs::path(store) += "-wal";
  constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(fs::status(store).permissions(), OwnerOnly);
    EXPECT_EQ(fs::status(wal).permissions(), OwnerOnly);
    server.reset();
    // As a sandbox of before left it.
    fs::permissions(store, OwnerOnly | fs::perms::group_read | fs::perms::others_read);
    Restart();
    SignInAsGuest("another-device");
  }
}

TEST_F(StartTest, AStoreThatCannotBeNarrowedToItsOwnerIsSaidSoInTheLog) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a store that belongs to another user";
  // Left open to all by another user: the sandbox may write it, but not change its mode.
  const fs::path shared = folder.Path() / "shared";
  fs::create_directories(shared);
  fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(shared, fs::perms::all);
  const fs::path store = shared / "backend.sqlite";
  files::Write(store, "");
  fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t Nobody = 65534;
    if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(2);
    try {
      const sandbox::backend::Database database(store);
    } catch (...) {
      _exit(3);
    }
    _exit(TestLog::Contains(fmt::format("Database - {} cannot be made readable by its owner alone (Operation not "
                                        "permitted): other users of this machine may read",
                                        store.string()))
              ? 0
              : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the log said nothing; 2: the test could not become another user; 3: the store did not open";
}

TEST_F(StartTest, AFolderFromBeforeTheMatchTokenSecretKeepsItsSecretsAndGetsOne) {
  const fs::path file = sandboxOptions.DataFolder / "secrets.json";
  Json secrets = Json::parse(files::Read(file).value());
  ASSERT_TRUE(secrets.contains("matchTokenSecret"));
  secrets.erase("matchTokenSecret");
  files::Write(file, secrets.dump(), files::Access::OwnerOnly);
  Restart();
  Json completed = Json::parse(files::Read(file).value());
  EXPECT_EQ(completed.value("matchTokenSecret", "").size(), 32U);
  completed.erase("matchTokenSecret");
  EXPECT_EQ(completed, secrets);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RealSocketsTest, WhatWasAnsweredOutlastsAKill) {
  QProcess program;
  Launch(program);
  EXPECT_EQ(fs::status(settingsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  const Player me = SignInAsGuest("my-device");
  EXPECT_EQ(Adjust(me, 777, "a").Model->balanceValue, StartingChips + 777);
  program.kill();
  ASSERT_TRUE(program.waitForFinished());

  Launch(program);
  EXPECT_EQ(Get(DorrixBalanceClient(context).getBalance, AddressOf(me), me.Token).value, StartingChips + 777);
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
}

TEST_F(RealSocketsTest, ANewGuestIsRefusedBeyondTheMachinesShareAlsoAfterARestart) {
  QProcess program;
  Launch(program);
  const auto statusOfNewGuest = [&](int guest) {
    const auto result =
        Ask(DorrixUsersClient(context).postUsersAuthenticate,
            UserModel{.credentials = {{.type = "silent", .silentId = fmt::format("device-{}", guest)}}});
    return std::pair(result.ResponseStatusCode(), result.DorrixError().code);
  };
  int made = 0;
  while (made < 20 && statusOfNewGuest(made).first == 200) ++made;
  EXPECT_EQ(made, 5);
  EXPECT_EQ(statusOfNewGuest(made), std::pair(403, 200050));
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());

  Launch(program);
  EXPECT_EQ(statusOfNewGuest(made), std::pair(403, 200050));
  EXPECT_EQ(statusOfNewGuest(0).first, 200) << "a known device signs in";
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
}

TEST_F(RealSocketsTest, AGameInAnotherZoneThanTheSandboxsIsHeardAndAReplayOfItsIsNot) {
  // A standalone sandbox on UTC, as in a container, and a game on the same machine in Kolkata.
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TZ", "UTC");
  program.setProcessEnvironment(environment);
  Launch(program);
  clock.SetZone("Asia/Kolkata", 5h + 30min);
  const Player me = SignInAsGuest("device-in-kolkata");
  ASSERT_FALSE(me.Token.empty());
  EXPECT_EQ(Adjust(me, 777, "a").Model->balanceValue, StartingChips + 777);

  // Dated more than the skew before the session's time, as a request sent again later would be.
  const UtcTime now = clock.UtcNow();
  clock.SetUtcNow(now - 15min - 1s);
  const auto replay = Adjust(me, 777, "b");
  EXPECT_EQ(replay.ResponseStatusCode(), 401);
  EXPECT_EQ(replay.DorrixError().code, 200040);
  EXPECT_THAT(replay.DorrixError().message.value_or(""), HasSubstr("is 15 minutes and "));
  clock.SetUtcNow(now);
  EXPECT_EQ(Get(DorrixBalanceClient(context).getBalance, AddressOf(me), me.Token).value, StartingChips + 777);
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
}

TEST_F(RealSocketsTest, OnlyTheOwnerOfALiveSessionPlaysUnlessTheSandboxIsForTesters) {
  QProcess program;
  Launch(program);
  const auto addressOf = [](const Settings& client) {
    return MatchServerAddress{"http", client.GetString("matchServer.host"), client.GetInt("matchServer.port"),
                              client.GetString("matchServer.serverKey")};
  };
  MatchClient matches(addressOf(Settings::Load(settingsFile)), 30s, tcp, tcp, loop);
  const auto logIn = [&](const std::string& id, const MatchClient::Vars& vars) {
    std::optional<AsyncResult<MatchSession>> answer;
    const Subscription request = matches.AuthenticateCustom(id, vars, [&](const auto& result) { answer = result; });
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); }));
    return answer.value();
  };
  const Player me = SignInAsGuest("my-device");
  const Player rival = SignInAsGuest("rival-device");
  const auto status = [&](const std::string& id, const MatchClient::Vars& vars) {
    const auto login = logIn(id, vars);
    return login.Error ? login.Error->Status() : 200;
  };
  EXPECT_EQ(status(me.Id, {}), 401) << "the id alone";
  EXPECT_EQ(status(me.Id, {{"session_token", rival.Token}}), 401) << "a rival's session";
  EXPECT_EQ(status("7e577e577e577e577e577e57", {}), 401) << "a stranger";

  // Testers' clients have the master secret, so nothing that they can work out from it may sign a session.
  EXPECT_FALSE(Settings::Load(settingsFile).Has("backend.masterSecret"));
  const std::string master = Settings::Load(dataFolder / "secrets.json").GetString("masterSecret");
  ASSERT_FALSE(master.empty());
  const std::string forged = crypto::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." +
                             crypto::ToBase64Url(Json{{"uid", me.Id}, {"exp", 4'000'000'000}}.dump());
  const auto refused = matches.OpenSocket(
      {forged + "." + crypto::ToBase64Url(crypto::HmacSha256(crypto::HmacSha256(master, "match sessions"), forged))},
      {.ConnectTimeout = 30s});
  ASSERT_TRUE(WaitFor([&] { return refused->IsClosed(); }));
  EXPECT_EQ(refused->Error().value().Status(), 401);

  const auto session = logIn(me.Id, {{"session_token", me.Token}});
  ASSERT_TRUE(session.Succeed()) << session.Error->what();
  const auto socket =
      matches.OpenSocket(session.Result, {.ConnectTimeout = 30s, .KeepAliveInterval = 2s, .SendTimeout = 30s});
  ASSERT_TRUE(WaitFor([&] { return socket->IsConnected(); }));
  std::optional<AsyncResult<std::string>> offer;
  socket->Rpc("play_poker", R"({"table_config_id": ""})", [&](const auto& answer) { offer = answer; });
  ASSERT_TRUE(WaitFor([&] { return offer.has_value(); }));
  ASSERT_TRUE(offer->Succeed()) << offer->Error->what();
  const Json seat = Json::parse(offer->Result);
  ASSERT_EQ(seat.value("valid", false), true) << offer->Result;
  std::optional<MatchState> snapshot;
  const Subscription watching = socket->ReceivedMatchState.Subscribe([&](const MatchState& message) {
    if (message.OpCode == 10) snapshot = message;
  });
  socket->JoinMatch(seat.at("match_id"), {}, [](const auto&) {});
  ASSERT_TRUE(WaitFor([&] { return snapshot.has_value(); }));
  EXPECT_EQ(Json::parse(snapshot->State).at("seat").get<int>() > 0, true);
  EXPECT_LT(Get(DorrixBalanceClient(context).getBalance, AddressOf(me), me.Token).value, StartingChips);
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());

  Launch(program, {"--debug"});
  EXPECT_EQ(Settings::Load(settingsFile).GetString("backend.masterSecret"), master);
  matches.SetAddress(addressOf(Settings::Load(settingsFile)));
  EXPECT_EQ(status("7e577e577e577e577e577e57", {}), 200) << "a stranger, on a sandbox for testers";
  EXPECT_EQ(status(me.Id, {}), 401) << "the id alone, on a sandbox for testers";
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
}

TEST_F(RealSocketsTest, AMatchTokenEndsWithTheBackendSessionThatItsLoginProved) {
  QProcess program;
  Launch(program);
  const Settings client = Settings::Load(settingsFile);
  MatchClient matches({"http", client.GetString("matchServer.host"), client.GetInt("matchServer.port"),
                       client.GetString("matchServer.serverKey")},
                      30s, tcp, tcp, loop);
  const Player me = SignInAsGuest("my-device");
  const auto logIn = [&] {
    std::optional<AsyncResult<MatchSession>> answer;
    const Subscription request =
        matches.AuthenticateCustom(me.Id, {{"session_token", me.Token}}, [&](const auto& result) { answer = result; });
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); }));
    return answer.value();
  };
  const auto open = [&](const MatchSession& session) {
    auto socket = matches.OpenSocket(session, {.ConnectTimeout = 30s, .KeepAliveInterval = 2s, .SendTimeout = 30s});
    EXPECT_TRUE(WaitFor([&] { return socket->IsConnected() || socket->IsClosed(); }));
    return socket;
  };
  const auto session = logIn();
  ASSERT_TRUE(session.Succeed()) << session.Error->what();
  EXPECT_FALSE(text::Contains(crypto::FromBase64(text::Split(session.Result.Token, '.').at(1)).value(), me.Token));
  const auto socket = open(session.Result);
  ASSERT_TRUE(socket->IsConnected());

  EXPECT_EQ(StatusOf(DorrixUsersClient(context).postUsersLogout, me.Token), 200);
  EXPECT_TRUE(WaitFor([&] { return socket->IsClosed(); })) << "the open socket closes";
  EXPECT_EQ(open(session.Result)->Error().value().Status(), 401);
  EXPECT_EQ(logIn().Error.value().Status(), 401);
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
}

TEST_F(RealSocketsTest, ABundleArrivesByteForByte) {
  std::string bundle(3 << 20, '\0');
  for (char& byte : bundle) byte = static_cast<char>(random.NextBits());
  const fs::path delivery = folder.Path() / "delivery";
  files::Write(delivery / "main/1.0.0/Android/core", bundle);

  std::optional<sandbox::Sandbox> server;
  TcpHost host(loop, 0);
  const sandbox::SandboxOptions options{
      .DataFolder = dataFolder, .Port = host.Port(), .Seed = random.NextBits(), .DeliveryFolder = delivery};
  host.Serve(server.emplace(options, loop));

  const std::string address = "http://" + server->Authority() + "/assets/main/1.0.0/Android/core";
  EXPECT_TRUE(Download(address).Body == bundle);
  EXPECT_EQ(Download(address + ".hash").Status, 404);
}

}  // namespace
}  // namespace vorlix::dorrix
