// Starting a sandbox, and the program vorlix-sandbox over real sockets.
#include <QProcess>

#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"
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

class RealSocketsTest : public SdkTest {
protected:
  IHttpClient& Network() override { return tcp; }
  bool WaitFor(const std::function<bool()>& condition) override { return qt.RunInRealTimeUntil(condition); }

  void Launch(QProcess& program) {
    fs::remove(settingsFile);
    program.start((SharedContentFolder() / "../bin/vorlix-sandbox").c_str(),
                  {"--data-dir", dataFolder.c_str(), "--port", "0"});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(settingsFile); })) << program.readAllStandardError().toStdString();
    Use(Settings::Load(settingsFile));
  }

  HttpResponse Download(const std::string& url) {
    HttpCall call(tcp, {.Url = url});
    EXPECT_TRUE(WaitFor([&] { return call.IsDone(); }));
    return call.Response();
  }

  QtForTests qt{loop};
  TcpNetwork tcp{loop};
  fs::path dataFolder = folder.Path() / "sandbox";
  fs::path settingsFile = dataFolder / "client-settings.json";
};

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

TEST_F(RealSocketsTest, ABundleArrivesByteForByte) {
  std::string bundle(3 << 20, '\0');
  for (char& byte : bundle) byte = static_cast<char>(random.NextBits());
  const fs::path delivery = folder.Path() / "delivery";
  files::Write(delivery / "main/1.0.0/Android/core", bundle);

  std::optional<sandbox::Sandbox> server;
  TcpHost host(loop, 0);
  const sandbox::SandboxOptions options{.DataFolder = dataFolder, .Port = host.Port(), .DeliveryFolder = delivery};
  host.Serve(server.emplace(options, loop));

  const std::string address = "http://" + server->Authority() + "/assets/main/1.0.0/Android/core";
  EXPECT_TRUE(Download(address).Body == bundle);
  EXPECT_EQ(Download(address + ".hash").Status, 404);
}

}  // namespace
}  // namespace vorlix::dorrix
