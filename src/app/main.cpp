// vorlix-poker: the game, by default on a sandbox of its own.
#include <fmt/format.h>

#include "app/Game.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/runtime/Application.h"
#include "platform/storage/CommandLine.h"
#include "platform/tcp/TcpHost.h"
#include "sandbox/host/Sandbox.h"

namespace vorlix {
namespace {

constexpr std::string_view Program = "vorlix-poker";

/// A sandbox inside the game's process, on a free loopback port. Its one player is the tester, who has testers'
/// privileges unless the setting "match.debug" says otherwise.
class EmbeddedSandbox {
public:
  EmbeddedSandbox(Container& platform, const Settings& settings) : _host(platform.Get<FrameLoop>(), 0) {
    const sandbox::SandboxOptions options{.DataFolder = platform.Get<DataFolders>().Persistent / "sandbox",
                                          .Port = _host.Port(),
                                          .TestersPrivileges = settings.GetBool("match.debug", true),
                                          .Tuning = settings};
    _host.Serve(_sandbox.emplace(options, platform.Get<FrameLoop>()));
  }

  Settings ClientSettings() const { return _sandbox->ClientSettings(); }

private:
  // It has to outlive the host, but can only be made once the host has its port.
  std::optional<sandbox::Sandbox> _sandbox;
  TcpHost _host;
};

int Play(const CommandLine& line) {
  Settings settings = line.Has("--settings") ? Settings::Load(line.Text("--settings")) : Settings();
  DesktopPlatform platform(DataFolders::Open(line.Text("--data-dir"), Program));

  std::optional<EmbeddedSandbox> sandbox;
  if (!settings.Has("backend"))
    settings = sandbox.emplace(platform.Services(), settings).ClientSettings().With(settings);

  std::exception_ptr failure;
  Game game(platform.Services(), settings);
  const Subscription failing = game.Scenes().LoadFailed.Subscribe([&](std::exception_ptr error) {
    failure = std::move(error);
    platform.Services().Get<Application>().Quit();
  });
  const int status = platform.Run();
  if (failure) std::rethrow_exception(failure);
  return status;
}

}  // namespace
}  // namespace vorlix

int main(int argc, char** argv) {
  return vorlix::RunProgram({.Name = vorlix::Program,
                             .Summary = "Texas Hold'em against bots, or against friends on a shared sandbox.",
                             .Options = {{"--data-dir", "DIR", "keep the player's files here"},
                                         {"--settings", "FILE", "read settings, and use the servers that they name"}},
                             // A player's terminal shows what went wrong; --verbose shows the rest.
                             .ConsoleLevel = vorlix::LogType::Warning},
                            {argv + 1, argv + argc}, vorlix::Play);
}
