#include "tests/journeys/GameTest.h"

#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Widgets.h"

namespace vorlix {
namespace {

/// What a guest clicks on the way in, whenever it can be clicked. The first that can is taken.
constexpr const char* WayIn[] = {
    "ContinueButton",
    "MandatoryCheckbox",
    "GuestButton",
    "CollectDailyBonusButton",
    // "Later", on the welcome message of a new player.
    "InAppMessageButton1",
};

}  // namespace

OtherGame::OtherGame(Container& platform, const std::filesystem::path& dataFolder, Settings settings)
    : stage(platform.Get<Application>()),
      folders(DataFolders::Open(dataFolder, "")),
      preferences(folders.Persistent / "preferences.json"),
      services(&platform) {
  services.BindInstance(stage);
  services.BindInstance(folders);
  services.BindInstance(preferences);
  stage.Window().show();
  game.emplace(services, std::move(settings));
}

GameDriver::GameDriver() {
  sandboxOptions.DataFolder = folder.Path() / "sandbox";
  sandboxOptions.Seed = random.NextBits();
  // As the sandbox inside the game has them.
  sandboxOptions.TestersPrivileges = true;
  _recording = network.Sent.Subscribe([this](const HttpRequest& request) { _requests.push_back(request); });
  StartSandbox();
}

void GameDriver::Launch() {
  Quit();
  stage.SetInputEnabled(true);
  if (sandbox) settings = sandbox->ClientSettings().With(settings);
  game.emplace(services, settings);
}

std::unique_ptr<OtherGame> GameDriver::StartOtherGame(const std::string& name) {
  return std::make_unique<OtherGame>(services, folder.Path() / name, sandbox->ClientSettings().With(settings));
}

void GameDriver::PlayAt(OtherGame* other) {
  _other = other;
  Watch(other ? other->stage : stage);
}

void GameDriver::ReachDashboard() {
  if (!_other && !game) Launch();
  // Popups follow one another after a request or two, so the dashboard has to stay free for a while.
  constexpr Seconds Calm = 0.6s;
  Seconds busyAt = clock.RealTime();
  const auto arrived = [&] {
    if (IsOnUsableDashboard()) return clock.RealTime() - busyAt >= Calm;
    busyAt = clock.RealTime();
    const auto next = std::ranges::find_if(WayIn, [this](const char* target) { return CanClick(target); });
    if (next != std::end(WayIn)) {
      Click(*next);
      Run(0.2s);
    }
    return false;
  };
  WaitUntil("the dashboard", arrived, 120s);
}

void GameDriver::GiveConsent() {
  WaitFor("ContinueButton");
  if (Shows("MandatoryCheckbox") && !Get<Toggle>("MandatoryCheckbox").on) Click("MandatoryCheckbox");
  const Ref<Button> button = &Get<Button>("ContinueButton");
  Click("ContinueButton");
  WaitUntil("the consent popup to close", [&] { return button.isNull(); });
}

void GameDriver::StartSandbox() {
  StopSandbox();
  sandbox.emplace(sandboxOptions, loop);
  _serving = network.Listen(sandbox->Authority(), *sandbox);
}

void GameDriver::StopSandbox() {
  _serving.Cancel();
  network.DropSockets();
  sandbox.reset();
}

std::string GameDriver::AppState() {
  Scene* const scene = _other || game ? Playing().Scenes().Current() : nullptr;
  return scene && scene->Services().Has<IOrchestrator>() ? Service<IOrchestrator>().State() : "";
}

void GameDriver::WaitForState(std::string_view state) {
  WaitUntil("the state " + std::string(state), [&] { return AppState() == state; });
}

void GameDriver::WaitForShownBalance(const std::string& type) {
  WaitUntil("the " + type + " counter to show the backend's balance",
            [&] { return Shows(type + "Counter/" + FormattingTools::FormatCoins(BackendBalance(type))); });
}

void GameDriver::FailRequests(std::string path, Fault fault, int times) {
  network.SetFaults([path = std::move(path), fault = std::move(fault), times](const HttpRequest& request) mutable {
    return text::Contains(request.Url, path) && times-- > 0 ? fault : Fault{};
  });
}

std::vector<HttpRequest> GameDriver::Requests(std::string_view path) const {
  std::vector<HttpRequest> matching;
  std::ranges::copy_if(_requests, std::back_inserter(matching),
                       [&](const auto& request) { return text::Contains(request.Url, path); });
  return matching;
}

bool GameDriver::IsOnUsableDashboard() {
  if (AppState() != KSTState::DASHBOARD) return false;
  const IScreenModel& screens = Service<IScreenModel>();
  return Watched().IsInputEnabled() && !screens.ModalState() && !screens.SpinnerActive() &&
         !screens.IsShowingLoadingScreen();
}

bool GameDriver::ShowsInAppMessage() {
  return Find("InAppMessage") != nullptr;
}

bool GameDriver::IsAtRest() {
  if (AppState().empty()) return false;
  const IScreenModel& screens = Service<IScreenModel>();
  // A popup that takes clicks under a spinner, such as a dialog that the wait depends on, is still a way on; so is the
  // store's payment sheet, which lies above the game as the platform's own would, outside its popups, and a marketing
  // message, which its service draws above the spinner that it keeps up.
  const bool storeAsks = CanClick("PaymentPay");
  return (!screens.SpinnerActive() || screens.ModalState() || storeAsks || ShowsInAppMessage()) &&
         !ClickableButtons().empty();
}

}  // namespace vorlix
