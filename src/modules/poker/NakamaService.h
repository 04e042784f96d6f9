// The game's one connection to the match server: it logs in, opens the socket and keeps it open.
#pragma once

#include "modules/poker/ConnectionProgress.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/Routine.h"
#include "platform/vendors/match_client/MatchClient.h"

namespace vorlix {

class IAppPausedProxy;
class IDevice;
class IRandom;
class IUserModel;
class Settings;

struct NakamaEnvironment : MatchServerAddress {
  /// From the settings "scheme", "host", "port" and "serverKey" of that section.
  static NakamaEnvironment From(const Settings& settings, const std::string& section = "matchServer");
  /// A development server on this machine; its key is the setting "matchServer.localServerKey".
  static NakamaEnvironment Local(const Settings& settings);
};

/// The player's backend session token, which the login carries as its proof; empty when there is none.
using BackendSessionSource = std::function<std::string()>;

enum class ConnectionStatus { Disconnected, Connecting, Connected };

constexpr auto NamesOf(ConnectionStatus) {
  return std::array{"Disconnected", "Connecting", "Connected"};
}

/// Each operation first makes sure of a connection. With one in place, a send completes within the call.
class NakamaService final : public ITickable, public IDisposable {
public:
  static constexpr Seconds MaxSecondsTryingToReconnect = 140s;
  static constexpr auto SessionExpiredOffsetMinutes = 2min;
  static constexpr std::array<Seconds, 4> TimeBetweenReconnectionAttempts{2s, 4s, 8s, 16s};
  static constexpr auto MsInBackgroudToDisconnect = 5000ms;

  NakamaService(const NakamaEnvironment& environment, BackendSessionSource backendSession, IUserModel& userModel,
                IAppPausedProxy& appPaused, IHttpClient& http, IWebSocketClient& sockets, IDevice& device,
                IRandom& random, FrameLoop& loop, const Settings& settings);

  Event<ConnectionStatus> StatusChanged;
  Event<ConnectionProgress> ConnectionProgressChanged;
  Event<> Connecting;
  Event<> Connected;
  Event<> ConnectionFailed;
  /// Every message is raised through both, in this order.
  Event<const MatchState&> ReceivedMatchState;
  Event<const MatchState&> MatchStateStream;

  ConnectionStatus Status() const { return _status; }

  void Connect(Callback<bool> done = {});
  void Reconnect();
  /// Ends a connect process, which fails. `done` runs once the socket has closed.
  void Disconnect(bool expireSession, Action done = {});

  void RpcAsync(std::string funcId, std::string payload, Callback<AsyncResult<std::string>> done);
  void JoinMatchAsync(std::string matchId, MatchSocket::Metadata metadata, Callback<AsyncResult<JoinedMatchInfo>> done);
  /// Tells whether the message has left.
  void SendMatchStateAsync(MatchState message, Callback<bool> done = {});

  void Tick() override;
  void Dispose() override { Disconnect(false); }

  // For the debug panel.
  void OverrideNakamaIp(std::string newIp);
  void SimulateAppBackground() { OnBackground(); }
  void SimulateAppForeground() { OnForeground(); }
  void FakeReceivedMatchState(const MatchState& message) { Publish(message); }

private:
  Routine RunConnectProcess();
  Routine Attempt();
  Routine EnsureSession();
  Routine BackOff(int attempt);
  void FinishConnectProcess(ConnectionProgress progress);
  void WatchSocket();
  void DisposeSocket(Action closed = {});

  void SetStatus(ConnectionStatus status);
  void Report(ConnectionProgress progress);
  void Publish(const MatchState& message);
  void OnSocketClosed();
  void OnBackground();
  void OnForeground();

  BackendSessionSource _backendSession;
  IUserModel& _userModel;
  IAppPausedProxy& _appPaused;
  IDevice& _device;
  IRandom& _random;
  FrameLoop& _loop;
  NakamaEnvironment _localEnvironment;
  MatchClient _client;

  ConnectionStatus _status = ConnectionStatus::Disconnected;
  ConnectionProgress _progress = ConnectionProgress::Started;
  /// Whom the session and the socket belong to.
  std::string _userId;
  std::optional<MatchSession> _session;
  /// The backend session that the match session's login proved; the match session ends with it.
  std::string _sessionProof;
  std::unique_ptr<MatchSocket> _socket;
  std::vector<Callback<bool>> _waitingForConnection;

  Subscriptions _whileConnected;
  Subscription _backgroundTimer;
  Subscription _foreground;
  RoutineHost _closingSockets;
  RoutineHost _connectProcess;
};

}  // namespace vorlix
