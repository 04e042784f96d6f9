// The fixture of the journeys: the real game and the real sandbox, meeting in-process on the stepped clock.
#pragma once

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "ostrel/orchestration/KSTState.h"
#include "platform/scene/Scene.h"
#include "sandbox/host/Sandbox.h"
#include "tests/harness/StageDriver.h"

namespace vorlix {

/// Another person's game on the same sandbox and clock, with a window, a data folder and preferences of its own.
class OtherGame {
public:
  /// Starts it with the next frame.
  OtherGame(Container& platform, const std::filesystem::path& dataFolder, Settings settings);

  Stage stage;
  DataFolders folders;
  Preferences preferences;
  Container services;
  std::optional<Game> game;
};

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

  /// A second game on this sandbox, which the driver plays once it is handed to `PlayAt`.
  std::unique_ptr<OtherGame> StartOtherGame(const std::string& name);
  /// From now on the driver looks at, clicks and asks `other`, or its own game again when that is null.
  void PlayAt(OtherGame* other);

  /// A service of the main scene of the game being played.
  template <class T>
  T& Service() {
    return Playing().Scenes().Current()->Services().Get<T>();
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
  /// Drops the requests and the sounds recorded so far, so that a long run holds no more than the game does.
  void ForgetRecords() {
    _requests.clear();
    audio.played.clear();
  }
  /// In the dashboard's state, with no popup, spinner or loading screen, and taking input.
  bool IsOnUsableDashboard();
  /// Whether a marketing message is up. It is not one of the game's popups, and lies above them all.
  bool ShowsInAppMessage();
  /// Where a player can go on: taking input, with no spinner, and a button that would take a click. A loading screen
  /// covers every button but those of a dialog above it.
  bool IsAtRest();

  sandbox::SandboxOptions sandboxOptions;
  std::optional<sandbox::Sandbox> sandbox;
  std::optional<Game> game;

private:
  Game& Playing() { return _other ? *_other->game : *game; }

  OtherGame* _other = nullptr;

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
