/*
 * Operations go through Connect, which answers at once while connected and otherwise queues the
 * callback behind one shared connect process. That process repeats Attempt and BackOff until a
 * socket opens, the server refuses it or the deadline has passed, and FinishConnectProcess then
 * answers the queue. While a socket is in use, WatchSocket passes its messages to Publish and
 * turns a closed socket or a long stay in the background into a reconnect or a disconnect.
 * `_status` decides which path a call takes, so it changes before listeners and waiting callbacks
 * run.
 */
#include "modules/poker/NakamaService.h"

#include "ostrel/authentication/User.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeName.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow ConnectingUserFlow{"ConnectingNakama"};
constexpr Seconds RequestTimeout = 1s;
constexpr MatchSocket::Limits SocketLimits{.ConnectTimeout = 1s, .KeepAliveInterval = 2s, .SendTimeout = 2s};
constexpr Seconds MaxBackOffJitter = 0.8s;
constexpr int DefaultPort = 7350;
constexpr const char* Loopback = "127.0.0.1";
constexpr const char* CannotConnect = "Can't connect to the server";
constexpr const char* SessionTokenVar = "session_token";

// Status 401 counts as a refusal and ends the connect process, while 503 or a missing error does
// not and leads to another try.
bool IsRefusal(const std::optional<MatchError>& error) {
  return error && error->Status() >= 400 && error->Status() < 500;
}

/// The socket is kept until it has closed, so that it can still fail its unanswered requests.
Routine CloseSocket(std::unique_ptr<MatchSocket> socket, Action closed) {
  if (socket) {
    socket->Close();
    co_await WaitUntil([&] { return socket->IsClosed(); });
  }
  // Without a socket there is nothing to wait for, so `closed` runs straight away.
  Call(closed);
}

}  // namespace

NakamaEnvironment NakamaEnvironment::From(const Settings& settings, const std::string& section) {
  return {{.scheme = settings.GetString(section + ".scheme", "http"),
           .host = settings.GetString(section + ".host", Loopback),
           .port = settings.GetInt(section + ".port", DefaultPort),
           .serverKey = settings.GetString(section + ".serverKey")}};
}

NakamaEnvironment NakamaEnvironment::Local(const Settings& settings) {
  return {{"http", Loopback, DefaultPort, settings.GetString("matchServer.localServerKey", "plainchest")}};
}

NakamaService::NakamaService(const NakamaEnvironment& environment, BackendSessionSource backendSession,
                             IUserModel& userModel, IAppPausedProxy& appPaused, IHttpClient& http,
                             IWebSocketClient& sockets, IDevice& device, IRandom& random, FrameLoop& loop,
                             const Settings& settings)
    : _backendSession(std::move(backendSession)),
      _userModel(userModel),
      _appPaused(appPaused),
      _device(device),
      _random(random),
      _loop(loop),
      _localEnvironment(NakamaEnvironment::Local(settings)),
      _client(environment, RequestTimeout, http, sockets, loop),
      _closingSockets(loop),
      _connectProcess(loop) {}

void NakamaService::Connect(Callback<bool> done) {
  // After a change of account, nothing may be done in the previous user's name.
  if (std::exchange(_userId, _userModel.User().Id()) != _userModel.User().Id()) Disconnect(/*expireSession=*/true);

  if (_status == ConnectionStatus::Connected) return Call(done, true);
  // Queued before the status check, so that a call made while connecting shares the running
  // process instead of starting a second one.
  _waitingForConnection.push_back(std::move(done));
  if (_status == ConnectionStatus::Connecting) return;

  OrlundLog::BeginUserFlow(ConnectingUserFlow);
  DisposeSocket();
  _connectProcess.Start(RunConnectProcess());
}

void NakamaService::Reconnect() {
  if (_status == ConnectionStatus::Connecting) return;
  OrlundLog::LogWarning("Reconnecting socket");
  // Connect would return early on a status of Connected, so the status has to drop first.
  SetStatus(ConnectionStatus::Disconnected);
  Connect();
}

void NakamaService::Disconnect(bool expireSession, Action done) {
  if (expireSession) _session.reset();
  if (_status == ConnectionStatus::Connecting) {
    // The waiting callbacks get false. `_socket` is already empty here, because Connect disposed
    // of it before the process began, so `done` need not wait.
    FinishConnectProcess(_progress);
    return Call(done);
  }
  SetStatus(ConnectionStatus::Disconnected);
  DisposeSocket(std::move(done));
}

// With a connection in place the request goes out within this call. `done` is called directly, not
// through Call, so the caller has to give one.
void NakamaService::RpcAsync(std::string funcId, std::string payload, Callback<AsyncResult<std::string>> done) {
  Connect([this, funcId = std::move(funcId), payload = std::move(payload), done = std::move(done)](bool connected) {
    if (!connected) return done(MatchError(CannotConnect));
    _socket->Rpc(funcId, payload, done);
  });
}

void NakamaService::JoinMatchAsync(std::string matchId, MatchSocket::Metadata metadata,
                                   Callback<AsyncResult<JoinedMatchInfo>> done) {
  Connect([this, matchId = std::move(matchId), metadata = std::move(metadata), done = std::move(done)](bool connected) {
    if (!connected) return done(MatchError(CannotConnect));
    _socket->JoinMatch(matchId, metadata, done);
  });
}

void NakamaService::SendMatchStateAsync(MatchState message, Callback<bool> done) {
  Connect([this, message = std::move(message), done = std::move(done)](bool connected) {
    if (!connected) return Call(done, false);
    // A send reports failure by throwing. The exception becomes false here, so it does not reach
    // whoever runs the callback.
    try {
      _socket->SendMatchState(message);
    } catch (const MatchError& error) {
      OrlundLog::LogWarning("Error sending op code {0} to match id {1} with state {2}: {3}", message.OpCode,
                            message.MatchId, message.State, error.what());
      return Call(done, false);
    }
    Call(done, true);
  });
}

void NakamaService::Tick() {
  // Lost reachability triggers the reconnect without waiting for the socket to notice and close.
  if (_status == ConnectionStatus::Connected && !_device.IsNetworkReachable()) Reconnect();
}

void NakamaService::OverrideNakamaIp(std::string newIp) {
  // Scheme, port and key come from the local environment; only the host is replaced. A connection
  // already open is not restarted here.
  MatchServerAddress address = _localEnvironment;
  address.host = std::move(newIp);
  _client.SetAddress(std::move(address));
}

Routine NakamaService::RunConnectProcess() {
  const Seconds deadline = _loop.Clock().RealTime() + MaxSecondsTryingToReconnect;
  SetStatus(ConnectionStatus::Connecting);
  Connecting.Raise();
  Report(ConnectionProgress::Started);

  // The deadline is tested between attempts only, so an attempt begun just before it may still
  // finish after it.
  for (int attempts = 0; _loop.Clock().RealTime() <= deadline;) {
    if (!_device.IsNetworkReachable()) {
      Report(ConnectionProgress::NoInternet);
      // Once the network returns, the waits start again from the shortest one.
      attempts = 0;
      co_await NextFrame();
      continue;
    }
    Report(ConnectionProgress::Attempting);
    co_await Attempt();
    Report(ConnectionProgress::Waiting);
    co_await BackOff(attempts);
    ++attempts;
  }
  // Passing on the last progress keeps the cause visible: a process that ran out without a network
  // still shows NoInternet.
  FinishConnectProcess(_progress);
}

/// Finishes the connect process, unless it is worth another try.
Routine NakamaService::Attempt() {
  co_await EnsureSession();
  // A failed login is not final: the process backs off and tries again.
  if (!_session) co_return;

  auto socket = _client.OpenSocket(*_session, SocketLimits);
  co_await WaitUntil([&] { return socket->IsConnected() || socket->IsClosed(); });
  if (socket->IsConnected()) {
    _socket = std::move(socket);
    // Watching starts before Connected is raised, so the answers to what its listeners send are
    // already being published.
    WatchSocket();
    FinishConnectProcess(ConnectionProgress::Connected);
  } else if (IsRefusal(socket->Error())) {
    OrlundLog::LogError("Reconnecting error connecting socket, message: {0}", socket->Error()->what());
    OrlundLog::FailUserFlow(ConnectingUserFlow);
    _session.reset();  // it would only be refused again
    FinishConnectProcess(ConnectionProgress::Failed);
  }
}

Routine NakamaService::EnsureSession() {
  const std::string token = _backendSession ? _backendSession() : "";
  // The session must come from the current backend token and outlast a margin of two minutes: at
  // 12:00, one that expires at 12:01 is replaced.
  if (_session && token == _sessionProof &&
      !_session->HasExpired(_loop.Clock().UtcNow() + SessionExpiredOffsetMinutes)) {
    co_return;
  }
  // Cleared before the login, so that a failure leaves no session, which is how Attempt recognises
  // it.
  _session.reset();
  Pending<AsyncResult<MatchSession>> answer;
  // The id alone is no proof: every player at a table sees the others' ids.
  MatchClient::Vars vars;
  if (!token.empty()) vars.emplace(SessionTokenVar, token);
  const Subscription request = _client.AuthenticateCustom(_userId, vars, answer.Resolver());
  const AsyncResult<MatchSession> login = co_await answer;
  if (login.Succeed()) {
    _session = login.Result;
    _sessionProof = token;
  }
}

Routine NakamaService::BackOff(int attempt) {
  const auto& waits = TimeBetweenReconnectionAttempts;
  // Attempts 0 to 3 wait 2, 4, 8 and 16 seconds plus jitter; attempt 5 is clamped to index 3 and
  // waits 16 again.
  const Seconds wait = waits[std::min<std::size_t>(attempt, waits.size() - 1)] + MaxBackOffJitter * _random.Value();
  const Seconds end = _loop.Clock().RealTime() + wait;
  // Losing the network ends the wait early, so that the connect loop can report it at once.
  co_await WaitUntil([&] { return _loop.Clock().RealTime() >= end || !_device.IsNetworkReachable(); });
}

/// The process stops at its next wait. The listeners hear of the end first, so that a re-join goes out ahead of the
/// messages that have been waiting.
void NakamaService::FinishConnectProcess(ConnectionProgress progress) {
  const bool connected = progress == ConnectionProgress::Connected;
  _connectProcess.StopAll();
  // The list is taken out first, because a listener or callback may call Connect and add to it
  // during the loop below.
  const auto waiting = std::exchange(_waitingForConnection, {});
  SetStatus(connected ? ConnectionStatus::Connected : ConnectionStatus::Disconnected);
  (connected ? Connected : ConnectionFailed).Raise();
  Report(progress);
  // The status is read again for each callback: if the first one disconnects, the second gets
  // false and does not use a socket that is gone.
  for (const auto& done : waiting) Call(done, connected && _status == ConnectionStatus::Connected);
}

void NakamaService::WatchSocket() {
  _whileConnected += _socket->ReceivedMatchState.Subscribe([this](const MatchState& message) { Publish(message); });
  _whileConnected += _socket->Closed.Subscribe([this] { OnSocketClosed(); });
  _whileConnected += _appPaused.AppMovedToBackground.Subscribe([this] { OnBackground(); });
}

void NakamaService::DisposeSocket(Action closed) {
  // Unsubscribing comes before closing; otherwise our own close would reach OnSocketClosed and
  // start a reconnect.
  _whileConnected.Clear();
  _closingSockets.Start(CloseSocket(std::move(_socket), std::move(closed)));
}

void NakamaService::SetStatus(ConnectionStatus status) {
  if (std::exchange(_status, status) == status) return;
  OrlundLog::LogDebug("Nakama socket status changed to {0}", NameOf(status));
  StatusChanged.Raise(status);
}

void NakamaService::Report(ConnectionProgress progress) {
  if (std::exchange(_progress, progress) != progress) ConnectionProgressChanged.Raise(progress);
}

void NakamaService::Publish(const MatchState& message) {
  ReceivedMatchState.Raise(message);
  MatchStateStream.Raise(message);
}

void NakamaService::OnSocketClosed() {
  // The error belongs to the socket, so it is logged before Reconnect gives the socket away.
  if (const auto& error = _socket->Error()) {
    OrlundLog::LogError("Socket error. Exception: {0} message: {1}", TypeName<MatchError>(), error->what());
  }
  Reconnect();
}

void NakamaService::OnBackground() {
  // The session is kept, so returning after eight seconds needs a new socket but not necessarily a
  // new login. After three seconds the timer is cancelled and the connection stays.
  _backgroundTimer = _loop.After(MsInBackgroudToDisconnect, [this] { Disconnect(/*expireSession=*/false); });
  // Held outside `_whileConnected`, which the timer's Disconnect clears; the return to the
  // foreground must still be heard after that.
  _foreground = _appPaused.AppMovedToForeground.Subscribe([this] { OnForeground(); });
}

void NakamaService::OnForeground() {
  _backgroundTimer.Cancel();
  _foreground.Cancel();
  if (_status == ConnectionStatus::Disconnected) Reconnect();
}

}  // namespace vorlix
