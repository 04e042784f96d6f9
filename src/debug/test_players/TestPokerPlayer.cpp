/*
 * Gives a scripted player its own set of poker services and turns their callbacks into routines
 * that can be awaited. The game actions pass through Act, which demands a joined table and logs
 * the attempt, and then through Await, which sends the request and throws if it fails or is not
 * answered in time. Joining and disconnecting use Await directly, as they need no table.
 */
#include "debug/test_players/TestPokerPlayer.h"

#include <fmt/format.h>

#include "debug/time_machine/PokerTimeMachine.h"
#include "ostrel/authentication/User.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

constexpr const char* DefaultUserId = "7e577e577e577e577e577e57";

// Fills the player's own container; what is not bound here, such as the settings and the frame
// loop, comes from the platform's. The user gets its id before the poker services are bound, and
// Start comes last, when the bindings are complete.
Container& Assemble(Container& services) {
  const Settings& settings = services.Get<Settings>();
  services.Bind<User>().As<IUser>();
  services.Get<IUser>().SetId(settings.GetString("testPlayers.userId", DefaultUserId));
  services.Bind<UserModel>().As<IUserModel>();
  services.Bind<IAppPausedProxy>();  // of an app that never pauses
  services.Bind<PokerModel>();
  InstallTimeMachine(services);
  // The token is read once and kept in the lambda, so a later change of the setting does not reach
  // this player.
  services.Bind<NakamaService>(
      NakamaEnvironment::From(settings),
      BackendSessionSource([token = settings.GetString("testPlayers.sessionToken")] { return token; }));
  services.Bind<PokerService>(PokerService::AppServices());
  services.Start(services.Get<FrameLoop>());
  return services;
}

}  // namespace

// The members are initialised in the order of their declaration. `_services` has to stay ahead of
// the model and the service, which are references into it.
TestPokerPlayer::TestPokerPlayer(std::string userDeviceId, Container& platform)
    : _userDeviceId(std::move(userDeviceId)),
      _services(&platform),
      _pokerModel(Assemble(_services).Get<PokerModel>()),
      _pokerService(_services.Get<PokerService>()),
      _clock(platform.Get<IClock>()) {}

Routine TestPokerPlayer::ConnectToMatch(int numberBots, std::string tableConfigId, std::string tableConfigMode) {
  bool stateReceived = false;
  // Subscribed before the request goes out, so that a snapshot arriving while the join is still
  // pending is not missed. The handler writes to a local of this routine, and the subscription
  // ends together with it.
  const Subscription watching = _pokerModel.StateChanged.Subscribe([&] { stateReceived = true; });
  Console::Log(fmt::format("<color=orange>User {} trying to join match.</color>", _userDeviceId));

  const PokerMatchOptionDTO options{std::move(tableConfigId), std::move(tableConfigMode)};
  // `options` is const, but `debug` points to a separate object that can still be written. It must
  // be filled before the request is made.
  options.debug->number_fill_bots = numberBots;
  co_await Await("join match", std::bind_front(&PokerService::FindMatch, &_pokerService, options));
  co_await TestPokerTools::WaitFor(
      "the first snapshot", [&] { return stateReceived; }, _clock);
}

Routine TestPokerPlayer::SendCall() {
  return Act("call", "call", std::bind_front(&PokerService::SendCall, &_pokerService));
}

Routine TestPokerPlayer::SendCheck() {
  return Act("check", "check", std::bind_front(&PokerService::SendCheck, &_pokerService));
}

Routine TestPokerPlayer::SendFold() {
  return Act("fold", "fold", std::bind_front(&PokerService::SendFold, &_pokerService));
}

Routine TestPokerPlayer::SendRaise(std::int64_t amount) {
  return Act("raise", "raise", std::bind_front(&PokerService::SendRaise, &_pokerService, amount));
}

Routine TestPokerPlayer::SendChangeStake(std::int64_t total) {
  return Act("change stake", "change stake", std::bind_front(&PokerService::SendChangeStake, &_pokerService, total));
}

Routine TestPokerPlayer::SendSit(bool value) {
  return Act(value ? "sit:True" : "sit:False", "sit", std::bind_front(&PokerService::SendSit, &_pokerService, value));
}

Routine TestPokerPlayer::SendChat(std::string message, int seat, std::string userId) {
  return Act("send message:" + message, "chat",
             std::bind_front(&PokerService::SendChatMessage, &_pokerService, message, seat, std::move(userId)));
}

Routine TestPokerPlayer::Disconnect() {
  // A failure here is reported without the colour tags that the other operations put round their
  // message.
  return Await("disconnect", std::bind_front(&PokerService::Disconnect, &_pokerService), /*inRed=*/false);
}

// `attempt` is the wording for the log and may carry details, as in "sit:True"; `operation` is the
// short name used in failures. The state is missing until the first snapshot, so acting too early
// throws, for example, "cannot call before joining a match".
Routine TestPokerPlayer::Act(std::string attempt, std::string operation, Request request) {
  if (!State())
    throw TestPokerFailure(fmt::format("User {} cannot {} before joining a match", _userDeviceId, operation));
  Console::Log(fmt::format("<color=orange>User {} trying to {}.</color>", State()->seat, attempt));
  co_await Await(std::move(operation), std::move(request));
}

Routine TestPokerPlayer::Await(std::string operation, Request request, bool inRed) {
  const Pending<std::optional<std::string>> failure;
  // One pending result serves both callbacks: success leaves it empty, and failure fills in the
  // reason. Whichever comes ends the wait below.
  request(failure.Resolver(), failure.Resolver());
  // Awaiting the result directly would hang if neither callback came. This wait throws after
  // WaitLimit, and once it has passed, the result is there to be read.
  co_await TestPokerTools::WaitFor(
      operation, [&] { return failure.IsDone(); }, _clock);
  if (const auto reason = co_await failure) {
    const std::string message = fmt::format("User {} error on {}: {}", _userDeviceId, operation, *reason);
    throw TestPokerFailure(inRed ? "<color=red>" + message + "</color>" : message);
  }
}

}  // namespace vorlix
