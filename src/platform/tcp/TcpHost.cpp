#include "platform/tcp/TcpHost.h"

#include <fmt/format.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <ranges>
#include <set>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/tcp/internal/AnswerStream.h"
#include "platform/tcp/internal/HostedWebSocket.h"
#include "platform/tcp/internal/RequestHead.h"

namespace vorlix {
namespace {

/// Answers and hangs up: after a request that was not read to its end, the next one cannot be found. A refusal is
/// small, and goes whole.
void Refuse(QTcpSocket& socket, HttpResponse response) {
  response.Headers.emplace_back("Connection", "close");
  AnswerStream(std::move(response)).Pump(socket, std::numeric_limits<std::int64_t>::max());
  socket.disconnectFromHost();
}

void Refuse(QTcpSocket& socket, int status, std::string_view reason) {
  Refuse(socket, {.Status = status,
                  .Body = fmt::format(R"({{"code":{},"message":"{}"}})", status, reason),
                  .Headers = {{"Content-Type", "application/json"}}});
}

/// The files that the process may open now.
std::uint64_t FileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return files.rlim_cur;
}

int AtMost(int limit, std::uint64_t bound) {
  return static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(limit, 0)), bound));
}

/// Nothing of a request has come, neither into the socket's buffer nor into the kernel's.
bool IsSilent(const QTcpSocket& socket) {
  int unread = 0;
  return socket.bytesAvailable() == 0 &&
         (ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &unread) != 0 || unread == 0);
}

/// What one connection may hold of what its client sent: a whole request, and no more until it has been answered.
qint64 ReadBufferSize(const ConnectionLimits& limits) {
  return limits.RequestHead + limits.RequestBody;
}

/// A newcomer reads nothing until it is let in: what it sends waits in the kernel, so that the newcomers that wait
/// hold no memory of the host's.
class BoundedTcpServer final : public QTcpServer {
protected:
  void incomingConnection(qintptr descriptor) override {
    auto* const socket = new QTcpSocket(this);
    socket->setReadBufferSize(1);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    addPendingConnection(socket);
  }
};

}  // namespace

std::uint64_t RaiseFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max;
    // An unlimited hard limit cannot be the soft one: the kernel has a ceiling of its own.
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0 && files.rlim_max == RLIM_INFINITY) {
      raised.rlim_cur = 1 << 20;
      setrlimit(RLIMIT_NOFILE, &raised);
    }
  }
  return FileLimit();
}

class TcpHost::Listener : public QObject, public SocketBooks {
public:
  Listener(FrameLoop& loop, int port, ConnectionLimits limits) : _loop(loop), _limits(limits) {
    const std::uint64_t files = FileLimit();
    _limits.Connections = AtMost(_limits.Connections, files / 4);
    _limits.Sockets = AtMost(_limits.Sockets, files / 2);
    _limits.Unserved = AtMost(_limits.Unserved, files / 8);
    _tcp.setMaxPendingConnections(std::max(_limits.TakenAtOnce, 1));
    _tcp.setListenBacklogSize(_limits.Backlog);
    if (!_tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
      throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, _tcp.errorString().toStdString()));
    }
  }

  /// The connections go with the server and the sockets with their owners, and none of them may call back into a host
  /// that is half gone.
  ~Listener() override {
    for (const auto& [socket, holder] : _holders) {
      if (holder.Socket) {
        holder.Socket->Detach();
      } else {
        socket->disconnect(this);
      }
    }
  }

  int Port() const { return _tcp.serverPort(); }

  void Serve(IServer& server) {
    _server = &server;
    connect(&_tcp, &QTcpServer::newConnection, this, [this] { CallIntake(); });
    connect(&_tcp, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) { RecoverFromAcceptError(); });
    CallIntake();
  }

  bool MayRead(const QTcpSocket& socket) const override {
    const auto found = _holders.find(&socket);
    return found == _holders.end() || !found->second.Of->Paused;
  }

  void Hold(QTcpSocket& socket, std::int64_t bytes) override {
    const auto found = _holders.find(&socket);
    if (found == _holders.end()) return;
    Holder& holder = found->second;
    const std::int64_t change = bytes - std::exchange(holder.Held, bytes);
    holder.Of->Held += change;
    _held += change;
    if (_held > _limits.Buffered) ShedLargest();
    if (const auto still = _holders.find(&socket); still != _holders.end()) Review(*still->second.Of);
  }

  void Worked(const std::string& machine, std::chrono::steady_clock::duration time) override {
    // Within a slice that the host meters itself, the slice counts it.
    if (!_metering) Charge(machine, time);
  }

  void AwaitTurn(QTcpSocket& socket) override {
    const auto found = _holders.find(&socket);
    if (found == _holders.end() || found->second.Waiting) return;
    found->second.Waiting = true;
    Machine& machine = *found->second.Of;
    Settle(machine);
    machine.Ready.push_back(&socket);
    _ready.insert(&machine);
    CallTurn();
  }

  void Left(QTcpSocket& socket) override { Forget(socket); }

private:
  /// What a connection is doing, which says how long it may go on and whether it may give way to a newcomer.
  enum class Phase {
    /// Nothing has come yet.
    Fresh,
    Requesting,
    Answering,
    /// Kept alive between two requests. Closing it is always allowed, so it is the first to give way.
    Idle,
  };

  /// A connection that has not become a WebSocket.
  struct Visit {
    /// The order in which the connections came: the clock may show two as one.
    std::uint64_t Arrival = 0;
    Phase Now = Phase::Fresh;
    /// When the request now coming began, or the connection if nothing has been read of it.
    Seconds Begun{};
    Subscription Deadline;
    /// What has come of the next request's head, taken out of the connection's buffer; and once it has ended, what
    /// it asks for, while its body comes.
    HeadScanner Head{0, 0};
    std::optional<ParsedHead> Asked;
    /// The answer that its reader is taking.
    std::optional<AnswerStream> Out;
  };

  /// A connection accepted from the kernel's queue, and when it came among all.
  struct Newcomer {
    QTcpSocket* Socket = nullptr;
    std::uint64_t Arrival = 0;
  };

  /// One peer address, and what it holds of each budget.
  struct Machine {
    std::string Name;
    /// The order in which the host came to know the machines.
    std::uint64_t Since = 0;
    int Connections = 0;
    int Sockets = 0;
    std::int64_t Held = 0;
    /// Handler time that it has not yet paid back, as of `Settled`, at its share of each second.
    Seconds Debt{};
    Seconds Settled{};
    /// The same debt, but credited down to a burst for the time that it used less than its share: the turns go first
    /// to the machines that have used least of late, so that a seated player who uses a little each second keeps
    /// coming before a crowd, new to the host or not, that asks all it may.
    Seconds Standing{};
    Seconds LastWorked{-1e9};
    /// The time it has used of late, each second of it counting less by a factor e for each `Lately` since, kept as
    /// its logarithm plus the time over `Lately`, which stays the same while the machine uses nothing: machines
    /// compare by it as they would by what they used of late, at any moment. None used is the lowest.
    double UsedLately = -std::numeric_limits<double>::infinity();
    /// When a connection of its last had to be closed while it held a place without using it: a request that did not
    /// come whole in its time, or a connection that sent nothing. Its newcomers wait behind those of machines that
    /// have not, so that a crowd that comes back as soon as it is cut does not keep a newcomer waiting.
    Seconds LastCut{-1e9};
    /// Its sockets are not read, nor its requests handled, until it is back within its shares.
    bool Paused = false;
    Subscription Resumption;
    std::set<QTcpSocket*> Members;
    /// Its members with a whole request or message waiting for a turn, in the order they came.
    std::deque<QTcpSocket*> Ready;
    /// Its newcomers that wait to be let in, in the order they came.
    std::deque<Newcomer> Queued;
  };

  /// A connection or a WebSocket, and what it holds.
  struct Holder {
    Machine* Of = nullptr;
    std::int64_t Held = 0;
    /// Set once the connection has become a WebSocket.
    HostedWebSocket* Socket = nullptr;
    Visit Http;
    /// It is among its machine's `Ready`.
    bool Waiting = false;
    /// Something has come from its client since it was accepted.
    bool HasSent = false;
    /// Its whole request is being served in its turn.
    bool HasTurn = false;
  };

  Machine& MachineOf(const QTcpSocket& socket) {
    const std::string address = socket.peerAddress().toString().toStdString();
    if (const auto found = _machines.find(address); found != _machines.end()) return found->second;
    // Machines that hold nothing, owe nothing and were not cut of late are forgotten, so that the books stay small;
    // looked for only once the books have doubled, so that a crowd of new machines costs no walk each.
    if (std::ssize(_machines) >= _sweepAt) {
      const double share = WorkShareNow();
      const Seconds now = _loop.Clock().RealTime();
      std::erase_if(_machines, [&](const auto& entry) {
        const Machine& machine = entry.second;
        return machine.Members.empty() && machine.Queued.empty() && Owed(machine, share, now) <= Seconds{0} &&
               !WasCut(machine, now);
      });
      _sweepAt = 2 * std::ssize(_machines) + 64;
    }
    return Named(address);
  }

  Machine& Named(const std::string& address) {
    const auto [found, added] = _machines.try_emplace(address);
    if (added) {
      found->second.Name = address;
      found->second.Since = _known++;
      // It comes with neither a debt nor a credit.
      found->second.Settled = _loop.Clock().RealTime();
    }
    return found->second;
  }

  /// Runs some of the host's own work for a machine and puts its time on that machine's books. The machine is named by
  /// its address, as the work may close the connection it came by. Work for another machine within it, such as a
  /// connection that gives way for this one, goes on that machine's books, not on this one's.
  template <class Work>
  void Metered(const std::string& machine, Work&& work) {
    using Clock = std::chrono::steady_clock;
    const std::string name = machine;
    Clock::duration own{};
    {
      // Put back whatever the work does, so that the slices around this one count only their own time.
      struct Slice {
        Listener& host;
        Clock::duration& own;
        const bool outermost = !std::exchange(host._metering, true);
        const Clock::duration enclosing = std::exchange(host._nested, {});
        const Clock::time_point begun = Clock::now();
        ~Slice() {
          const Clock::duration spent = Clock::now() - begun;
          own = spent - host._nested;
          host._nested = enclosing + spent;
          if (outermost) host._metering = false;
        }
      } const slice{*this, own};
      work();
    }
    Charge(name, own);
  }

  template <class Work>
  void Metered(const QTcpSocket& socket, Work&& work) {
    const auto found = _holders.find(&socket);
    if (found == _holders.end()) return work();
    Metered(std::string(found->second.Of->Name), std::forward<Work>(work));
  }

  void Charge(const std::string& address, std::chrono::steady_clock::duration time) {
    Machine& machine = Named(address);
    Settle(machine);
    machine.Debt += std::chrono::duration_cast<Seconds>(time);
    machine.Standing += std::chrono::duration_cast<Seconds>(time);
    machine.LastWorked = _loop.Clock().RealTime();
    const double lately = machine.LastWorked / Lately;
    machine.UsedLately =
        std::log(std::exp(machine.UsedLately - lately) + std::chrono::duration<double>(time).count()) + lately;
    Review(machine);
  }

  /// The next turn comes from the event loop, so that what has been read meanwhile takes its place in the order.
  void CallTurn() {
    if (std::exchange(_turnCalled, true)) return;
    QMetaObject::invokeMethod(
        this, [this] { RunIsolated([this] { TakeTurn(); }); }, Qt::QueuedConnection);
  }

  /// Serves turns one after another for up to a slice, so that the turns keep up with what a crowd's sockets bring in
  /// one pass of the event loop; each turn still goes to the machine that should have it.
  void TakeTurn() {
    _turnCalled = false;
    const auto begun = std::chrono::steady_clock::now();
    bool served = true;
    while (served && std::chrono::steady_clock::now() - begun < _limits.TurnSlice) served = TakeOneTurn();
    if (!_ready.empty()) CallTurn();
  }

  /// Serves one request or message: of the machines with work waiting and within their shares, the one whose standing
  /// is lowest; at equal standing (to a grain) the one that has used the least time of late, so that a newcomer comes
  /// before a crowd whose debts have been paid back as fast as they grew, then the one known longest. False when none
  /// may be served now.
  bool TakeOneTurn() {
    const double share = WorkShareNow();
    const Seconds now = _loop.Clock().RealTime();
    Machine* chosen = nullptr;
    double least = 0;
    for (Machine* const machine : _ready) {
      if (machine->Paused) continue;
      const double owed = std::floor(StandingOf(*machine, share, now) / _limits.WorkGrain);
      if (!chosen || owed < least ||
          (owed == least &&
           std::pair(machine->UsedLately, machine->Since) < std::pair(chosen->UsedLately, chosen->Since))) {
        chosen = machine;
        least = owed;
      }
    }
    if (!chosen) return false;
    QTcpSocket& socket = *chosen->Ready.front();
    Settle(*chosen);
    chosen->Ready.pop_front();
    if (chosen->Ready.empty()) _ready.erase(chosen);
    Holder& holder = _holders.at(&socket);
    holder.Waiting = false;
    Metered(chosen->Name, [&] {
      if (holder.Socket) return holder.Socket->TakeTurn();
      holder.HasTurn = true;
      // One that cannot be taken yet (its answer before it is still going out, or its machine was paused meanwhile)
      // keeps its turn, and is taken when the connection is next served; nothing else would queue it again.
      Serve(socket);
    });
    return true;
  }

  /// A whole request waits for its machine's turn, unless this is it.
  bool AwaitsTurn(QTcpSocket& socket) {
    Holder& holder = _holders.at(&socket);
    if (std::exchange(holder.HasTurn, false)) return false;
    AwaitTurn(socket);
    return true;
  }

  /// Takes what the kernel holds, from the event loop and a bounded number at a time, and lets in whom it may.
  void CallIntake() {
    if (std::exchange(_intakeCalled, true)) return;
    QMetaObject::invokeMethod(
        this, [this] { RunIsolated([this] { Intake(); }); }, Qt::QueuedConnection);
  }

  void Intake() {
    _intakeCalled = false;
    for (int taken = 0; taken < std::max(_limits.TakenAtOnce, 1) && _tcp.hasPendingConnections(); ++taken) {
      Enqueue(*_tcp.nextPendingConnection());
    }
    if (_tcp.hasPendingConnections()) CallIntake();
    if (!_blockedAt) LetIn();
    while (_unserved > _limits.Unserved) TurnAwayLast();
  }

  /// Room may have been made, or a holder may now give way: the newcomers that wait are looked at again.
  void LookAgain() {
    _blockedAt.reset();
    if (_unserved > 0 || _tcp.hasPendingConnections()) CallIntake();
  }

  /// A newcomer waits among its machine's until it is let in; past its machine's share of those that wait it is turned
  /// away.
  void Enqueue(QTcpSocket& socket) {
    if (socket.state() != QAbstractSocket::ConnectedState) return socket.deleteLater();
    Machine& machine = MachineOf(socket);
    Metered(machine.Name, [&] {
      if (std::ssize(machine.Queued) >= _limits.Share(_limits.Unserved)) {
        return TurnAway(socket, "This machine holds all the connections it may");
      }
      Settle(machine);
      machine.Queued.push_back({.Socket = &socket, .Arrival = _arrivals++});
      ++_unserved;
      _queuing.insert(&machine);
      // Whether a holder gives way for a newcomer depends only on what the newcomer's machine holds.
      if (_blockedAt && machine.Connections < *_blockedAt) _blockedAt.reset();
    });
  }

  /// The order of the machines' newcomers as of now: a walk over many machines reads the clock once.
  struct Order {
    const Listener& host;
    Seconds now;
    bool operator()(const Machine* one, const Machine* other) const { return host.ComesInBefore(*one, *other, now); }
  };
  Order InOrder() { return {*this, _loop.Clock().RealTime()}; }

  /// Past the budget of those that wait, once those that may have been let in, the one that would be let in last gives
  /// way: the newest of the machine that comes last.
  void TurnAwayLast() {
    Machine& last = *std::ranges::max(_queuing, InOrder());
    QTcpSocket& newest = *last.Queued.back().Socket;
    Unqueue(last, false);
    Metered(last.Name, [&] { TurnAway(newest, "The server holds all the connections it can"); });
  }

  void Unqueue(Machine& machine, bool front = true) {
    Settle(machine);
    front ? machine.Queued.pop_front() : machine.Queued.pop_back();
    --_unserved;
    if (machine.Queued.empty()) _queuing.erase(&machine);
  }

  /// The newcomer of a machine that was not cut of late comes in first, then that of the machine that holds the fewest
  /// connections, then that of the one that has used the least time of late: a machine new to the host, or one that
  /// has used little, before a crowd that comes back for more. What it used, not what it owes: with a crowd of many
  /// machines each pays back so little a second that a debt is soon gone, and waiting to come in earns nothing.
  bool ComesInBefore(const Machine& one, const Machine& other, Seconds now) const {
    if (WasCut(one, now) != WasCut(other, now)) return !WasCut(one, now);
    if (one.Connections != other.Connections) return one.Connections < other.Connections;
    if (one.UsedLately != other.UsedLately) return one.UsedLately < other.UsedLately;
    return one.Queued.front().Arrival < other.Queued.front().Arrival;
  }

  /// Lets the newcomers in, in their order, while there is room or a holder gives way for them.
  void LetIn() {
    while (!_queuing.empty()) {
      Machine& machine = **std::ranges::min_element(_queuing, InOrder());
      QTcpSocket& next = *machine.Queued.front().Socket;
      if (next.state() != QAbstractSocket::ConnectedState) {
        Unqueue(machine);
        next.deleteLater();
        continue;
      }
      bool waits = false;
      Metered(machine.Name, [&] {
        if (machine.Connections >= _limits.Share(_limits.Connections) && !GiveWayWithin(machine)) {
          Unqueue(machine);
          return TurnAway(next, "This machine holds all the connections it may");
        }
        // The rest wait until a connection leaves, or one may give way.
        if (_connections >= _limits.Connections && !GiveWayFor(machine)) {
          waits = true;
          return;
        }
        Unqueue(machine);
        Admit(next, machine);
      });
      if (waits) {
        _blockedAt = machine.Connections;
        // Whatever keeps them waiting, they are looked at again within a moment.
        if (!_lookAgain) {
          _lookAgain = _loop.After(_limits.RequestMoment, [this] {
            _lookAgain = {};
            LookAgain();
          });
        }
        return;
      }
    }
  }

  void Admit(QTcpSocket& socket, Machine& machine) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setReadBufferSize(ReadBufferSize(_limits));
    connect(&socket, &QTcpSocket::disconnected, this, [this, socket = &socket] {
      Metered(*socket, [&] { Forget(*socket); });
      socket->deleteLater();
    });
    // An answer has been taken whole, so the next request may be read.
    connect(&socket, &QTcpSocket::bytesWritten, this, [this, socket = &socket] {
      Metered(*socket, [&] {
        const bool handed = PumpAnswer(*socket);
        Hold(*socket, HeldBy(*socket));
        if (handed && socket->bytesToWrite() == 0) RunIsolated([&] { Serve(*socket); });
      });
    });
    connect(&socket, &QTcpSocket::readyRead, this, [this, socket = &socket] {
      if (const auto found = _holders.find(socket); found != _holders.end()) found->second.HasSent = true;
      Metered(*socket, [&] { RunIsolated([&] { Serve(*socket); }); });
    });
    Holder& holder = _holders[&socket];
    holder.HasSent = socket.bytesAvailable() > 0;
    holder.Of = &machine;
    holder.Http.Arrival = _arrivals++;
    holder.Http.Begun = _loop.Clock().RealTime();
    holder.Http.Head = HeadScanner(_limits.RequestHead, _limits.HeadLines);
    // Fresh, as every connection comes.
    ++_yielding;
    machine.Members.insert(&socket);
    ++machine.Connections;
    ++_connections;
    Arm(socket, holder.Http, Phase::Fresh);
    if (machine.Paused) PauseReading(socket);
    // Its first bytes may have come before it was accepted.
    if (socket.bytesAvailable() > 0) RunIsolated([&] { Serve(socket); });
  }

  /// A newcomer over its machine's share is answered at once, as far as its reader takes the answer, and let go.
  static void TurnAway(QTcpSocket& socket, std::string_view reason) {
    socket.readAll();
    Refuse(socket, 503, reason);
    socket.flush();
    if (socket.state() != QAbstractSocket::UnconnectedState) socket.abort();
    socket.deleteLater();
  }

  /// Closing a kept-alive connection between requests is always allowed; a fresh one may give way only if it has sent
  /// nothing. To another machine it gives way only once its client would have sent its first segment again, had it
  /// been lost, so that an honest client is not reset for a lost segment.
  bool MayGiveWay(const Holder& holder, bool toAnother) const {
    const Visit& visit = holder.Http;
    if (visit.Now == Phase::Idle) return true;
    if (visit.Now != Phase::Fresh || holder.HasSent) return false;
    return !toAnother || _loop.Clock().RealTime() - visit.Begun >= _limits.FirstSegment;
  }

  /// Whether one that gives way comes before another: the one of the machine holding more, then one kept alive, then
  /// the one that has waited longest.
  static bool GivesWayBefore(const Holder& one, const Holder& other) {
    if (one.Of->Connections != other.Of->Connections) return one.Of->Connections > other.Of->Connections;
    if ((one.Http.Now == Phase::Idle) != (other.Http.Now == Phase::Idle)) return one.Http.Now == Phase::Idle;
    return one.Http.Arrival < other.Http.Arrival;
  }

  /// Makes room within a machine's own share. False when each of its connections has begun a request.
  bool GiveWayWithin(Machine& machine) {
    QTcpSocket* const chosen = Verified([&] { return FirstOf(machine.Members, false); });
    if (chosen) Drop(*chosen);
    return chosen != nullptr;
  }

  /// Of the connections that may give way, the one that goes first; none when each has begun a request.
  QTcpSocket* FirstToGiveWay() {
    if (_yielding == 0) return nullptr;
    return Verified([&] { return FirstOf(_holders | std::views::keys, true); });
  }

  template <class Sockets>
  QTcpSocket* FirstOf(Sockets&& sockets, bool toAnother) {
    QTcpSocket* chosen = nullptr;
    for (QTcpSocket* const socket : sockets) {
      const Holder& holder = _holders.at(socket);
      if (holder.Socket || !MayGiveWay(holder, toAnother)) continue;
      if (!chosen || GivesWayBefore(holder, _holders.at(chosen))) chosen = socket;
    }
    return chosen;
  }

  /// A fresh connection's first bytes may be in the kernel, not yet read: only the one chosen is asked, and one that
  /// has sent is marked so, so that each connection is asked at most once before it gives way.
  template <class Choice>
  QTcpSocket* Verified(Choice&& choose) {
    while (QTcpSocket* const chosen = choose()) {
      Holder& holder = _holders.at(chosen);
      if (holder.Http.Now != Phase::Fresh || IsSilent(*chosen)) return chosen;
      holder.HasSent = true;
    }
    return nullptr;
  }

  /// Makes room in a full host for a newcomer from that machine: the machine that holds the most gives way first, and
  /// an idle or silent connection before any begun request, which only a machine holding more than the newcomer's
  /// gives up. False when none may give way.
  bool GiveWayFor(const Machine& newcomer) {
    QTcpSocket* chosen = FirstToGiveWay();
    if (!chosen) chosen = OldestOfTheBiggest(newcomer);
    if (!chosen) chosen = Overdue();
    if (!chosen) return false;
    Drop(*chosen);
    return true;
  }

  QTcpSocket* OldestOfTheBiggest(const Machine& newcomer) {
    const auto biggest =
        std::ranges::max_element(_machines, {}, [](const auto& entry) { return entry.second.Connections; });
    if (biggest == _machines.end() || biggest->second.Connections <= newcomer.Connections + 1) return nullptr;
    QTcpSocket* chosen = nullptr;
    for (QTcpSocket* const socket : biggest->second.Members) {
      const Holder& holder = _holders.at(socket);
      if (!holder.Socket && (!chosen || holder.Http.Arrival < _holders.at(chosen).Http.Arrival)) chosen = socket;
    }
    return chosen;
  }

  /// Where no machine holds more than its part, the request that began longest ago gives way, once it has had a moment
  /// to arrive whole; until then the newcomers wait, and are looked at again when that moment is up. One whose request
  /// has come whole and waits for its turn, or is being answered, is doing its part.
  QTcpSocket* Overdue() {
    QTcpSocket* chosen = nullptr;
    for (const auto& [socket, holder] : _holders) {
      if (holder.Socket || holder.Waiting ||
          (holder.Http.Now != Phase::Requesting && holder.Http.Now != Phase::Fresh)) {
        continue;
      }
      if (!chosen || holder.Http.Begun < _holders.at(chosen).Http.Begun) chosen = socket;
    }
    if (!chosen) return nullptr;
    const Visit& oldest = _holders.at(chosen).Http;
    const Seconds moment =
        oldest.Now == Phase::Fresh ? std::max(_limits.RequestMoment, _limits.FirstSegment) : _limits.RequestMoment;
    const Seconds due = oldest.Begun + moment - _loop.Clock().RealTime();
    if (due <= Seconds{0}) return chosen;
    if (!_lookAgain) {
      _lookAgain = _loop.After(due, [this] {
        _lookAgain = {};
        LookAgain();
      });
    }
    return nullptr;
  }

  /// Accepting stops when the process has no file left for the next connection; it goes on once one is free.
  void RecoverFromAcceptError() {
    QTcpSocket* const chosen = FirstToGiveWay();
    if (chosen) Drop(*chosen);
    const bool freed = chosen != nullptr;
    QTimer::singleShot(freed ? 0ms : 100ms, this, [this] { _tcp.resumeAccepting(); });
  }

  /// The connection or socket has left the books, so a newcomer that waits may come in.
  void Forget(QTcpSocket& socket) {
    const auto found = _holders.find(&socket);
    if (found == _holders.end()) return;
    Holder& holder = found->second;
    Machine& machine = *holder.Of;
    machine.Held -= holder.Held;
    _held -= holder.Held;
    machine.Members.erase(&socket);
    if (holder.Waiting) {
      Settle(machine);
      std::erase(machine.Ready, &socket);
      if (machine.Ready.empty()) _ready.erase(&machine);
    }
    const bool wasSocket = holder.Socket != nullptr;
    if (!wasSocket && MayYield(holder.Http)) --_yielding;
    --(wasSocket ? machine.Sockets : machine.Connections);
    --(wasSocket ? _sockets : _connections);
    _holders.erase(found);
    Review(machine);
    // A socket's leaving makes no room for a connection, and looking again would only walk the holders once more.
    if (!wasSocket) LookAgain();
  }

  bool WasCut(const Machine& machine, Seconds now) const { return now - machine.LastCut < _limits.RequestDeadline; }

  /// The work of closing goes on the books of the machine that gives way. Closing a connection kept alive between its
  /// requests is no fault of its machine's.
  void Drop(QTcpSocket& socket) {
    const auto found = _holders.find(&socket);
    if (found == _holders.end()) return;
    if (!found->second.Socket && found->second.Http.Now != Phase::Idle) {
      found->second.Of->LastCut = _loop.Clock().RealTime();
    }
    Metered(found->second.Of->Name, [&] {
      if (found->second.Socket) return found->second.Socket->GiveWay("The host gave way to others");
      Forget(socket);
      socket.disconnect(this);
      socket.abort();
      socket.deleteLater();
    });
  }

  /// Closes the largest holders of the machines that hold the most, until what is held is within its budget.
  void ShedLargest() {
    while (_held > _limits.Buffered) {
      const auto biggest = std::ranges::max_element(_machines, {}, [](const auto& entry) { return entry.second.Held; });
      if (biggest == _machines.end() || biggest->second.Members.empty()) return;
      QTcpSocket* const largest = *std::ranges::max_element(
          biggest->second.Members, {}, [&](QTcpSocket* socket) { return _holders.at(socket).Held; });
      Console::LogWarning(fmt::format("The host is holding {} bytes, and closes a connection of {} that holds {}",
                                      _held, biggest->first, _holders.at(largest).Held));
      Drop(*largest);
    }
  }

  /// Brings a machine's debt of handler time up to now: it pays back its share of each second that has passed.
  void Settle(Machine& machine) {
    const double share = WorkShareNow();
    const Seconds now = _loop.Clock().RealTime();
    machine.Debt = Owed(machine, share, now);
    machine.Standing = StandingOf(machine, share, now);
    machine.Settled = now;
  }

  /// A machine earns credit only while it has nothing waiting: one whose work waits for its turn, or whose newcomers
  /// wait to come in, is not using less than its share by choice. So the books are settled whenever that changes.
  static bool HasWaiting(const Machine& machine) { return !machine.Ready.empty() || !machine.Queued.empty(); }

  Seconds StandingOf(const Machine& machine, double share, Seconds now) const {
    if (HasWaiting(machine)) return std::max(-_limits.WorkBurst, machine.Standing);
    return std::max(-_limits.WorkBurst, machine.Standing - (now - machine.Settled) * share);
  }

  Seconds Owed(const Machine& machine, double share) const { return Owed(machine, share, _loop.Clock().RealTime()); }

  static Seconds Owed(const Machine& machine, double share, Seconds now) {
    if (machine.Debt <= Seconds{0}) return Seconds{0};
    return std::max(Seconds{0}, machine.Debt - (now - machine.Settled) * share);
  }

  /// Each machine's part of a second, among the machines that have asked for time within the last one. Counted
  /// afresh at most every few milliseconds, as every slice of work asks for it.
  double WorkShareNow() {
    const Seconds now = _loop.Clock().RealTime();
    if (now - _shareCounted < 5ms && _shareCounted > Seconds{0}) return _share;
    const auto busy =
        std::ranges::count_if(_machines, [&](const auto& entry) { return now - entry.second.LastWorked < 1s; });
    _shareCounted = now;
    return _share = ConnectionLimits::WorkShare(static_cast<int>(busy));
  }

  /// Pauses a machine that is over its share of bytes or of time, and lets one that is back within them go on.
  void Review(Machine& machine) {
    const bool overworked = machine.Debt > _limits.WorkBurst;
    if (overworked) Settle(machine);
    const bool overdrawn = machine.Debt > _limits.WorkBurst;
    const bool over = overdrawn || machine.Held > _limits.Share(_limits.Buffered);
    if (overdrawn && !machine.Resumption) {
      machine.Resumption = _loop.After((machine.Debt - _limits.WorkBurst) / WorkShareNow(), [this, &machine] {
        machine.Resumption = {};
        Review(machine);
      });
    }
    if (over == std::exchange(machine.Paused, over)) return;
    if (!over && !machine.Ready.empty()) CallTurn();
    for (QTcpSocket* const socket : machine.Members) {
      if (over) {
        if (!_holders.at(socket).Socket) PauseReading(*socket);
        continue;
      }
      // From the event loop, since the books may be in the middle of a change.
      QMetaObject::invokeMethod(
          this, [this, socket] { RunIsolated([&] { ResumeReading(*socket); }); }, Qt::QueuedConnection);
    }
  }

  /// The kernel holds what comes next, and the client's writes wait; a socket pauses itself when it next reads.
  static void PauseReading(QTcpSocket& socket) {
    socket.setReadBufferSize(std::max<qint64>(socket.bytesAvailable(), 1));
  }

  void ResumeReading(QTcpSocket& socket) {
    const auto found = _holders.find(&socket);
    if (found == _holders.end() || found->second.Of->Paused) return;
    if (found->second.Socket) return found->second.Socket->Resume();
    socket.setReadBufferSize(ReadBufferSize(_limits));
    Serve(socket);
  }

  /// Answers the requests that have come whole, one at a time: the next waits until its reader has taken the answer.
  void Serve(QTcpSocket& socket) {
    if (const auto known = _holders.find(&socket); known == _holders.end() || known->second.Socket) return;
    bool answered = false;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() == 0 && !IsAnswering(socket) &&
           MayRead(socket) && TakeRequest(socket)) {
      answered = true;
    }
    // An upgraded connection may be gone already, and is a socket's own business anyway.
    const auto found = _holders.find(&socket);
    if (found == _holders.end() || found->second.Socket) return;
    if (socket.state() != QAbstractSocket::ConnectedState) return;
    Hold(socket, HeldBy(socket));
    if (!_holders.contains(&socket)) return;
    Holder& holder = _holders.at(&socket);
    Visit& visit = holder.Http;
    // A request sent with those answered before it waits its turn within their deadline.
    if (holder.Waiting && visit.Now == Phase::Answering) return;
    const Phase now = socket.bytesToWrite() > 0 || visit.Out                      ? Phase::Answering
                      : socket.bytesAvailable() > 0 || !visit.Head.Head().empty() ? Phase::Requesting
                      : visit.Now == Phase::Fresh                                 ? Phase::Fresh
                                                                                  : Phase::Idle;
    // The first request's time runs from the connection's start, and more of a request buys no more. The answers to
    // requests that were sent together share one deadline, so that a reader cannot take each a little at a time.
    const bool continues = answered ? visit.Now == Phase::Answering && now == Phase::Answering
                                    : now == visit.Now || (visit.Now == Phase::Fresh && now == Phase::Requesting);
    if (now == Phase::Requesting && visit.Now != Phase::Requesting) visit.Begun = _loop.Clock().RealTime();
    if (continues) {
      Enter(visit, now);
      return;
    }
    Arm(socket, visit, now);
  }

  /// Whether a connection in this phase may give way, if it is old enough: the host counts them, so that it need not
  /// look through every connection for one when none is.
  static bool MayYield(const Visit& visit) { return visit.Now == Phase::Idle || visit.Now == Phase::Fresh; }

  void Enter(Visit& visit, Phase now) {
    _yielding -= MayYield(visit) ? 1 : 0;
    visit.Now = now;
    _yielding += MayYield(visit) ? 1 : 0;
  }

  void Arm(QTcpSocket& socket, Visit& visit, Phase now) {
    Enter(visit, now);
    // A connection kept alive may give way to a newcomer that waits.
    if (now == Phase::Idle && _blockedAt) LookAgain();
    const Seconds limit = now == Phase::Answering ? _limits.AnswerDeadline
                          : now == Phase::Idle    ? _limits.IdleLimit
                                                  : _limits.RequestDeadline;
    visit.Deadline = _loop.After(limit, [this, socket = &socket] { Metered(*socket, [&] { Expire(*socket); }); });
  }

  void Expire(QTcpSocket& socket) {
    const Holder& holder = _holders.at(&socket);
    const Phase now = holder.Http.Now;
    // A request that came whole in time and waits for its turn has done its part; the turns are bounded on their own.
    if (now == Phase::Requesting && (holder.Waiting || holder.HasTurn)) return;
    if (now == Phase::Requesting && socket.state() == QAbstractSocket::ConnectedState) {
      Refuse(socket, 408, "The request did not arrive in time");
      socket.flush();
    } else if (now == Phase::Answering) {
      // A reset, so that the kernel does not go on delivering what the reader would not take.
      const linger reset{.l_onoff = 1, .l_linger = 0};
      setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    Drop(socket);
  }

  /// Answers one request if it has arrived whole; true when another may follow. The head is taken line by line as it
  /// comes and read once it has ended, and a body's declared length is judged then.
  bool TakeRequest(QTcpSocket& socket) {
    Visit& visit = _holders.at(&socket).Http;
    HeadScanner& head = visit.Head;
    // A line at a time, so that nothing of what follows the head leaves the connection's buffer.
    std::array<char, 4096> line{};
    while (head.Now() == HeadScanner::Progress::Partial && socket.bytesAvailable() > 0) {
      const qint64 size = socket.readLine(line.data(), std::ssize(line));
      if (size <= 0) break;
      head.Feed(std::string_view(line.data(), static_cast<std::size_t>(size)));
    }
    switch (head.Now()) {
      case HeadScanner::Progress::Partial: return false;
      case HeadScanner::Progress::TooLarge: Refuse(socket, 431, "The request's head is too large"); return false;
      case HeadScanner::Progress::TooManyLines:
        Refuse(socket, 431, "The request's head has too many lines");
        return false;
      case HeadScanner::Progress::Whole: break;
    }
    if (!visit.Asked) {
      visit.Asked =
          ParseRequestHead(head.Head(), static_cast<std::uint64_t>(std::max<std::int64_t>(_limits.RequestBody, 0)));
      visit.Asked->Request.Peer = socket.peerAddress().toString().toStdString();
    }
    ParsedHead& asked = *visit.Asked;
    const HttpRequest& request = asked.Request;
    if (asked.Refusal != 0) {
      Refuse(socket, asked.Refusal, asked.Reason);
    } else if (text::EqualsIgnoringCase(FindHeader(request.Headers, "Upgrade"), "websocket")) {
      if (asked.BodySize != 0) {
        Refuse(socket, 400, "A request for a socket has no body");
      } else if (!AwaitsTurn(socket)) {
        Upgrade(socket, request);
      }
    } else if (std::cmp_greater_equal(socket.bytesAvailable(), asked.BodySize)) {
      if (AwaitsTurn(socket)) return false;
      HttpRequest whole = std::move(asked.Request);
      whole.Body = socket.read(static_cast<qint64>(asked.BodySize)).toStdString();
      visit.Asked.reset();
      head.Clear();
      HttpResponse response = Answer(*_server, whole);
      if (!_holders.contains(&socket)) return false;
      _holders.at(&socket).Http.Out.emplace(std::move(response));
      return PumpAnswer(socket);
    }
    return false;
  }

  /// Hands the connection more of its answer as its reader takes it; true once the whole answer has been handed over.
  bool PumpAnswer(QTcpSocket& socket) {
    const auto found = _holders.find(&socket);
    if (found == _holders.end() || found->second.Socket) return false;
    std::optional<AnswerStream>& out = found->second.Http.Out;
    if (out && out->Pump(socket, _limits.AnswerWindow)) out.reset();
    return !out;
  }

  bool IsAnswering(const QTcpSocket& socket) const {
    const auto found = _holders.find(&socket);
    return found != _holders.end() && found->second.Http.Out.has_value();
  }

  /// What a connection holds for its client: what came of its request, and what its reader has yet to take of the
  /// answer that is its own.
  std::int64_t HeldBy(const QTcpSocket& socket) const {
    std::int64_t held = socket.bytesAvailable() + socket.bytesToWrite();
    if (const auto found = _holders.find(&socket); found != _holders.end()) {
      const Visit& visit = found->second.Http;
      held += visit.Head.Held() + (visit.Out ? visit.Out->Held() : 0);
    }
    return held;
  }

  void Upgrade(QTcpSocket& socket, const HttpRequest& request) {
    const std::string_view key = FindHeader(request.Headers, "Sec-WebSocket-Key");
    if (request.Method != "GET" || key.empty() ||
        text::ToLower(FindHeader(request.Headers, "Connection")).find("upgrade") == std::string::npos) {
      return Refuse(socket, 400, "The request for a socket is malformed");
    }
    if (FindHeader(request.Headers, "Sec-WebSocket-Version") != "13") {
      return Refuse(socket, {.Status = 426,
                             .Body = R"({"code":426,"message":"The socket speaks version 13"})",
                             .Headers = {{"Sec-WebSocket-Version", "13"}, {"Content-Type", "application/json"}}});
    }
    Holder& holder = _holders.at(&socket);
    Machine& machine = *holder.Of;
    if (machine.Sockets >= _limits.Share(_limits.Sockets)) {
      return Refuse(socket, 503, "This machine holds all the sockets it may");
    }
    if (_sockets >= _limits.Sockets && !SocketGivesWayFor(machine)) {
      return Refuse(socket, 503, "The server holds all the sockets it can");
    }
    if (auto refusal = _server->RefuseSocket(request)) return Refuse(socket, std::move(*refusal));

    const QByteArray accept =
        QCryptographicHash::hash(QByteArray::fromStdString(std::string(key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"),
                                 QCryptographicHash::Sha1)
            .toBase64();
    const std::string answer = fmt::format(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
        "{}\r\n\r\n",
        accept.toStdString());
    socket.write(answer.data(), std::ssize(answer));
    // A player's socket lives as long as the player wants, and counts only among the sockets.
    socket.disconnect(this);
    holder.Http.Deadline = {};
    if (MayYield(holder.Http)) --_yielding;
    --machine.Connections;
    --_connections;
    ++machine.Sockets;
    ++_sockets;
    socket.setParent(nullptr);
    auto hosted = std::make_unique<HostedWebSocket>(_loop, std::unique_ptr<QTcpSocket>(&socket), *this, _limits);
    holder.Socket = hosted.get();
    LookAgain();
    _server->AcceptSocket(request, std::move(hosted));
  }

  /// In a host whose sockets are all taken, the machine that holds the most gives up the one that has been silent
  /// longest, if it holds more than the newcomer's machine and one; where none does, the socket silent longest of all
  /// gives way. Pongs do not count as speaking.
  bool SocketGivesWayFor(const Machine& newcomer) {
    const auto biggest =
        std::ranges::max_element(_machines, {}, [](const auto& entry) { return entry.second.Sockets; });
    const Holder* quietest = nullptr;
    const auto consider = [&](QTcpSocket* socket) {
      const Holder& holder = _holders.at(socket);
      if (holder.Socket && (!quietest || holder.Socket->LastSpoke() < quietest->Socket->LastSpoke())) {
        quietest = &holder;
      }
    };
    if (biggest != _machines.end() && biggest->second.Sockets > newcomer.Sockets + 1) {
      std::ranges::for_each(biggest->second.Members, consider);
    } else {
      for (const auto& entry : _holders) consider(entry.first);
    }
    if (!quietest) return false;
    HostedWebSocket& giver = *quietest->Socket;
    Metered(quietest->Of->Name, [&] { giver.GiveWay("The host gave way to another machine"); });
    return true;
  }

  /// How long ago a second of use counts for about a third of what it did, when the machines are ordered by it.
  static constexpr Seconds Lately = 10s;

  FrameLoop& _loop;
  ConnectionLimits _limits;
  IServer* _server = nullptr;
  std::map<std::string, Machine> _machines;
  std::map<QTcpSocket*, Holder, std::less<>> _holders;
  /// The machines with newcomers that wait to be let in, and how many wait in all.
  std::set<Machine*> _queuing;
  int _unserved = 0;
  bool _intakeCalled = false;
  /// Set when a newcomer of a machine holding so many connections found no room and none gave way for it; until room
  /// is made or a holder may give way, only a newcomer of a machine holding fewer is looked at.
  std::optional<int> _blockedAt;
  std::uint64_t _arrivals = 0;
  std::uint64_t _known = 0;
  std::ptrdiff_t _sweepAt = 64;
  /// The machines with work waiting for a turn.
  std::set<Machine*> _ready;
  bool _turnCalled = false;
  /// The host is in a slice of work that it meters, and the time of the slices within it so far.
  bool _metering = false;
  std::chrono::steady_clock::duration _nested{};
  double _share = 1.0;
  Seconds _shareCounted{};
  Subscription _lookAgain;
  int _connections = 0;
  /// The connections that are fresh or kept alive.
  int _yielding = 0;
  int _sockets = 0;
  std::int64_t _held = 0;
  BoundedTcpServer _tcp;
};

TcpHost::TcpHost(FrameLoop& loop, int port, ConnectionLimits limits)
    : _listener(std::make_unique<Listener>(loop, port, limits)) {}

TcpHost::~TcpHost() = default;

int TcpHost::Port() const {
  return _listener->Port();
}

void TcpHost::Serve(IServer& server) {
  _listener->Serve(server);
}

}  // namespace vorlix
