// A sandbox, and a guest who has signed in to it through the game's own SDK.
#pragma once

#include <QProcess>
#include <nlohmann/json.hpp>

#include "dorrix/balance/DorrixBalanceClient.h"
#include "dorrix/users/DorrixUsersClient.h"
#include "platform/tcp/TcpNetwork.h"
#include "sandbox/host/Sandbox.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix::dorrix {

inline constexpr std::int64_t StartingChips = 1'000'000;

struct Player {
  std::string Id;
  std::string Token;
};

/// The SDK's side of a test. Its requests go over the in-process network, unless a subclass finds another way.
class SdkTest : public PlatformTest, public IHttpClient {
protected:
  Subscription Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress) override {
    if (!machine.empty()) request.Peer = machine;
    return Network().Send(std::move(request), std::move(done), std::move(progress));
  }
  virtual IHttpClient& Network() { return network; }
  virtual bool WaitFor(const std::function<bool()>& condition) { return RunUntil(condition); }

  /// Calls an operation and waits for its result.
  template <class Operation>
  typename Operation::Result Ask(const Operation& operation, const auto&... inputs) {
    std::optional<typename Operation::Result> answer;
    operation(inputs..., [&](const auto& result) { answer = result; });
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); }));
    return answer.value();
  }

  /// The model of an operation that has to succeed.
  auto Get(const auto& operation, const auto&... inputs) {
    const auto result = Ask(operation, inputs...);
    EXPECT_TRUE(result.Model) << result.Response.Json;
    return *result.Model;
  }

  int StatusOf(const auto& operation, const auto&... inputs) { return Ask(operation, inputs...).ResponseStatusCode(); }
  int ErrorOf(const auto& operation, const auto&... inputs) { return Ask(operation, inputs...).DorrixError().code; }

  /// Clients that are made from now on talk to the sandbox of these settings.
  void Use(const Settings& clientSettings) { environment = environment.With(clientSettings, "backend"); }
  Player SignIn(std::initializer_list<CredentialModel> credentials);
  Player SignInAsGuest(const std::string& device) { return SignIn({{.type = "silent", .silentId = device}}); }
  BalanceAddress AddressOf(const Player& player, const std::string& type = "chip") const;
  DorrixResult<BalanceV1AdjustmentResponseModel> Adjust(const Player& player, double chips, const std::string& uuid);

  /// The address that the in-process network's requests come from, when not its own.
  std::string machine;
  DorrixEnvironment environment;
  DorrixOptions options;
  DorrixRequestRunner runner{loop, *this, random};
  DorrixContext context{environment, options, runner};
};

class BackendTest : public SdkTest {
protected:
  BackendTest();

  /// Stops the sandbox, if it runs, and starts it on the same folder with the same seed.
  void Restart();
  sandbox::IBackDoor& BackDoor() { return server->BackDoor(); }
  std::int64_t Balance(const std::string& type) { return BackDoor().Balance(me.Id, type); }
  std::int64_t ChipsGained() { return Balance("chip") - StartingChips; }

  sandbox::SandboxOptions sandboxOptions{.DataFolder = folder.Path() / "sandbox", .Seed = random.NextBits()};
  std::optional<sandbox::Sandbox> server;
  Subscription listening;
  Player me;
};

/// The program vorlix-sandbox, reached over real sockets.
class RealSocketsTest : public SdkTest {
protected:
  // The program signs on the system's clock, and so must the requests that it is to take.
  RealSocketsTest() {
    const SystemClock system;
    clock.SetUtcNow(system.UtcNow());
    clock.SetZone(system.ZoneName(), system.UtcOffset());
  }

  IHttpClient& Network() override { return tcp; }
  bool WaitFor(const std::function<bool()>& condition) override { return qt.RunInRealTimeUntil(condition); }

  void Launch(QProcess& program, const QStringList& options = {}) {
    std::filesystem::remove(settingsFile);
    program.start((SharedContentFolder() / "../bin/vorlix-sandbox").c_str(),
                  QStringList{"--data-dir", dataFolder.c_str(), "--port", "0"} + options);
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(settingsFile); }))
        << program.readAllStandardError().toStdString();
    Use(Settings::Load(settingsFile));
  }

  HttpResponse Download(const std::string& url) {
    HttpCall call(tcp, {.Url = url});
    EXPECT_TRUE(WaitFor([&] { return call.IsDone(); }));
    return call.Response();
  }

  QtForTests qt{loop};
  TcpNetwork tcp{loop};
  std::filesystem::path dataFolder = folder.Path() / "sandbox";
  std::filesystem::path settingsFile = dataFolder / "client-settings.json";
};

}  // namespace vorlix::dorrix
