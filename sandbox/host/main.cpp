// vorlix-sandbox: the sandbox alone, for several games to meet on.
#include <fmt/format.h>

#include <QCoreApplication>
#include <limits>

#include "platform/runtime/Console.h"
#include "platform/storage/CommandLine.h"
#include "platform/tcp/MainLoop.h"
#include "platform/tcp/TcpHost.h"
#include "sandbox/host/Sandbox.h"

namespace vorlix::sandbox {
namespace {

constexpr const char* Program = "vorlix-sandbox";

SandboxOptions ReadOptions(const CommandLine& line) {
  SandboxOptions options{.Fast = line.Has("--fast"), .TestersPrivileges = line.Has("--debug")};
  options.Port = static_cast<int>(line.Number("--port", 0, 65535).value_or(options.Port));
  if (const auto seed = line.Number("--seed", 0, std::numeric_limits<std::int64_t>::max())) options.Seed = *seed;
  if (line.Has("--settings")) options.Tuning = Settings::Load(line.Text("--settings"));
  options.DataFolder = DataFolders::Open(line.Text("--data-dir"), Program).Persistent;
  return options;
}

int Serve(SandboxOptions options) {
  SystemClock clock;
  FrameLoop loop(clock);
  // The sandbox has to outlive the host, but can only be made once the host has its port.
  std::optional<Sandbox> sandbox;
  // Every player's sockets are files, and the host keeps a share of them in hand for logins and assets.
  RaiseFileLimit();
  TcpHost host(loop, options.Port);
  options.Port = host.Port();
  host.Serve(sandbox.emplace(options, loop));

  Console::Log(fmt::format("Listening on {}. To play here: vorlix-poker --settings {}", sandbox->Authority(),
                           sandbox->WriteClientSettings().string()));
  return RunMainLoop(loop);
}

}  // namespace
}  // namespace vorlix::sandbox

int main(int argc, char** argv) {
  using namespace vorlix::sandbox;
  const std::vector<const char*> arguments(argv + 1, argv + argc);
  const QCoreApplication application(argc, argv);
  return vorlix::RunProgram(
      {.Name = Program,
       .Summary = "A local backend, asset host and match server for Vorlix Poker.",
       .Options = {{"--data-dir", "DIR", "keep the players, the secrets and client-settings.json here"},
                   {"--port", "N", "listen on this loopback port; 0 takes a free one (default: 7350)"},
                   {"--seed", "N",
                    "for tests: repeat the cards, prizes and ids of this seed, which players could foresee"},
                   {"--fast", "", "shorten every pause at the tables"},
                   {"--debug", "", "give every client testers' privileges: stacks, rigged decks, the god view"},
                   {"--settings", "FILE", "read the match server's settings from this file"}}},
      arguments, [](const vorlix::CommandLine& line) { return Serve(ReadOptions(line)); });
}
