// The stand-in for the game's backend: every service that the game calls, on one SQLite store.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/net/IServer.h"
#include "platform/runtime/Clock.h"
#include "sandbox/backend/BackendKeys.h"
#include "sandbox/backend/IBackDoor.h"
#include "sandbox/match/IAccounts.h"

namespace vorlix::sandbox {

struct BackendOptions {
  std::filesystem::path StoreFile;
  std::filesystem::path SeedFolder;
  /// What "{assets}" stands for in the seed files.
  std::string AssetsAddress;
  BackendKeys Keys;
  /// Lets the master secret sign, with which a client may set any player's balance and delete any account, and lets
  /// every player credit any balance and set any level, as the debug panel does. Only for a backend whose players are
  /// all testers.
  bool TestersPrivileges = false;
  /// For repeatable draws in tests; without it, ids and prizes come from the operating system's secure source.
  std::optional<std::uint64_t> Seed;
};

class Backend final : public IServer {
public:
  /// Throws when another backend has the store, and for a mistake in a seed file, naming file and key.
  Backend(const BackendOptions& options, const IClock& clock);
  ~Backend() override;

  /// One transaction: a refused request changes nothing, and an answered one outlasts a kill.
  HttpResponse Handle(const HttpRequest& request) override;

  IAccounts& Accounts();
  IBackDoor& BackDoor();

private:
  class Services;
  std::unique_ptr<Services> _services;
};

}  // namespace vorlix::sandbox
