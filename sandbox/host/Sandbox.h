// Everything that the game talks to, behind one port: backend, asset host and match server.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "sandbox/backend/Backend.h"
#include "sandbox/host/internal/AssetHost.h"
#include "sandbox/match/MatchServer.h"

namespace vorlix::sandbox {

struct SandboxOptions {
  /// Holds the store and the secrets; made if need be. One sandbox at a time can use it.
  std::filesystem::path DataFolder;
  /// Where clients reach this sandbox, on 127.0.0.1.
  int Port = 7350;
  /// Makes every deck, prize and id repeat from run to run, and lets one who sees an id foresee the rest: for tests.
  /// Without it, each is drawn from the operating system's secure source.
  std::optional<std::uint64_t> Seed;
  /// Shortens every pause at the tables.
  bool Fast = false;
  /// Gives every client testers' privileges: at the tables (`MatchSettings::Debug`), in the economy, and the master
  /// secret, which sets any balance and deletes any account (`BackendOptions::TestersPrivileges`). Only for a sandbox
  /// whose players are all testers, such as the one inside a
  /// game.
  bool TestersPrivileges = false;
  /// The match server's settings, all optional, in seconds: "match.seatHold", "match.sitOutLimit" and "match.pauses."
  /// with "botMove", "newCards", "handEnd", "potPayout" or "waitingRoom"; and, as counts, "match.botTables.budget" and
  /// "match.botTables.machines".
  Settings Tuning;
  std::filesystem::path SeedFolder = SharedContentFolder() / "sandbox";
  std::filesystem::path DeliveryFolder = SharedContentFolder() / "delivery";
};

class Sandbox final : public IServer {
public:
  static constexpr const char* Host = "127.0.0.1";

  /// Throws, with a message fit for the person who started it, when its data folder or a seed file cannot be used.
  Sandbox(const SandboxOptions& options, FrameLoop& loop);

  HttpResponse Handle(const HttpRequest& request) override;
  std::optional<HttpResponse> RefuseSocket(const HttpRequest& request) override;
  void AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) override;

  /// Host and port, as `InProcessNetwork::Listen` wants them.
  std::string Authority() const;
  /// The sections "backend" and "matchServer" that lead a game here. They hold the secrets, the master secret only
  /// with testers' privileges.
  Settings ClientSettings() const;
  /// Writes them to "client-settings.json" in the data folder, for the owner alone, and gives that file.
  std::filesystem::path WriteClientSettings() const;

  IBackDoor& BackDoor() { return _backend.BackDoor(); }
  ITablesBackDoor& TablesBackDoor() { return _matches.BackDoor(); }
  IAccounts& Accounts() { return _backend.Accounts(); }

private:
  Json DescribeForClients() const;

  SandboxOptions _options;
  Settings _secrets;
  Backend _backend;
  MatchServer _matches;
  AssetHost _assets;
};

}  // namespace vorlix::sandbox
