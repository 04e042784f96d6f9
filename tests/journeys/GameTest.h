// The fixture of the journeys: the real game and the real sandbox, meeting in-process on the stepped clock.
#pragma once

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "ostrel/orchestration/KSTState.h"
#include "platform/scene/Scene.h"
#include "sandbox/host/Sandbox.h"
#include "tests/harness/StageDriver.h"

namespace vorlix {

/// The device is American unless a test changes `device.facts` or `settings` before the launch.
class GameDriver : public StageDriver {
public:
  GameDriver();

  /// Starts the game, or starts it again on the same data folder.
  void Launch();
  void Quit() { game.reset(); }
  /// Launches unless the game is running, answers whatever comes as a guest would, and stops on a usable dashboard.
  void ReachDashboard();
  /// Accepts the consent popup that is up, or comes next.
  void GiveConsent();

  /// Starts the sandbox again on the same data folder, with `sandboxOptions`. It is running at first.
  void StartSandbox();
  void StopSandbox();

  /// A service of the main scene.
  template <class T>
  T& Service() {
    return game->Scenes().Current()->Services().Get<T>();
  }

  /// Empty until the main scene has loaded.
  std::string AppState();
  void WaitForState(std::string_view state);

  std::string UserId() { return sandbox->BackDoor().LastUserId(); }
  std::int64_t BackendBalance(const std::string& type) { return sandbox->BackDoor().Balance(UserId(), type); }
  /// Waits until the counter on screen ("chip" or "gold") shows what the backend holds.
  void WaitForShownBalance(const std::string& type);

  /// Lets the next `times` requests whose address contains `path` go wrong, in place of any earlier such order.
  void FailRequests(std::string path, Fault fault, int times = std::numeric_limits<int>::max());
  /// The requests so far whose address contains `path`.
  std::vector<HttpRequest> Requests(std::string_view path) const;

  sandbox::SandboxOptions sandboxOptions;
  std::optional<sandbox::Sandbox> sandbox;
  std::optional<Game> game;

private:
  bool IsOnUsableDashboard();

  Subscription _serving;
  Subscription _recording;
  std::vector<HttpRequest> _requests;
};

class GameTest : public testing::Test, public GameDriver {
public:
  using GameDriver::Run;

protected:
  void TearDown() override { Quit(); }
};

}  // namespace vorlix
