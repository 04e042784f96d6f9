// Serves HTTP and WebSockets on a loopback port. It needs a running Qt event loop.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// What the host holds for others: each budget, how long a holder may keep its part, and how a budget is shared among
/// the machines (peer addresses) that it serves. No honest client on loopback comes near any of it. The figures are
/// those of the resource model in docs/architecture.md, and the host reads them from here alone.
struct ConnectionLimits {
  /// For a request to arrive whole, from its first byte; for the first request, from the connection's start. A
  /// socket's message has as long from its first frame.
  Seconds RequestDeadline = 10s;
  /// An honest request on loopback or a LAN arrives whole within milliseconds. In a full host where no machine holds
  /// more than its part, a begun request that has not arrived whole within this gives way before a newcomer waits.
  Seconds RequestMoment = 0.25s;
  /// A fresh connection that has sent nothing gives way to another machine's newcomer only this long after it came:
  /// past TCP's first retransmission, so that an honest client whose first segment was lost is not reset.
  Seconds FirstSegment = 1s;
  /// For a kept-alive connection to begin its next request.
  Seconds IdleLimit = 60s;
  /// For an answer to be taken whole by its reader, and the answers to requests that came together share it. The next
  /// request on the connection is read only once its reader has taken the answer before it.
  Seconds AnswerDeadline = 60s;
  /// A socket that has sent nothing for this long is pinged, and one that sends no frame for `SocketSilence` is closed.
  Seconds SocketPing = 20s;
  Seconds SocketSilence = 60s;

  /// Connections that have not become WebSockets; never more than a quarter of the files that the process may open.
  int Connections = 512;
  /// Newcomers accepted that wait for room; never more than an eighth of the files. The host takes every newcomer
  /// out of the kernel's queue as it comes, so that the queue never fills and drops a handshake that a client would
  /// have to send again a second later; it lets them in in its own order instead: the newcomer of the machine that
  /// holds the fewest connections and owes the least time first. Past the budget the one that would come in last
  /// gives way, and a machine's newcomers past its share are turned away.
  int Unserved = 1024;
  /// Newcomers that the kernel holds until the host takes them, and that it takes at most in one pass.
  int Backlog = 1024;
  int TakenAtOnce = 64;
  /// WebSockets; never more than half of those files. The rest stay free for the store, the assets and the newcomers
  /// that wait.
  int Sockets = 4096;
  /// Bytes held for the clients: request heads and bodies being received, frames and messages being received, answers
  /// and messages not yet taken. Past it the largest holders are closed. A socket's unsent messages have a bound of
  /// their own, `IWebSocket::MaxUnsentSize`.
  std::int64_t Buffered = 96 << 20;
  /// A request's head, and its header lines; a longer one is refused.
  std::int64_t RequestHead = 32 << 10;
  int HeadLines = 100;
  /// A request's body or a socket's message that a client declares longer is refused when its head comes.
  std::int64_t RequestBody = IServer::MaxRequestSize;
  std::int64_t SocketMessage = IServer::MaxRequestSize;
  /// What a socket reads at a time: its frames are taken out of this as they come.
  std::int64_t SocketRead = 64 << 10;
  /// How far an answer runs ahead of its reader in the connection's write buffer; the rest waits where it is, and a
  /// body that many answers share is never copied for one.
  std::int64_t AnswerWindow = 64 << 10;
  /// The time that the host may spend on one machine, in its handlers and in its own work for that machine (accepting,
  /// reading, answering, closing, opening a socket), before the machine has to pay it back; it pays back at its share
  /// of a second per second. The machines with a request or message waiting are served one item at a time, the one
  /// that has used least of late first (its debt, credited down to a burst for the time it used less than its share
  /// while it had nothing waiting), and at equal standing the one that has used the least time of late.
  Seconds WorkBurst = 0.1s;
  /// Standings within one grain count as equal when the machines take turns, so that the little that a seated player
  /// uses does not put it behind a crowd that has waited as long.
  Seconds WorkGrain = 1ms;
  /// How long the host serves turns, one item after another, before it reads and accepts again.
  Seconds TurnSlice = 5ms;

  /// Each budget above is shared among this many machines: one machine holds at most this part of each, so that
  /// sixteen machines at their shares take half the host, and the rest stays free for newcomers. Time is shared among
  /// the machines that ask for it at once instead (see `WorkShare`).
  int Machines = 32;

  /// What one machine may hold of a budget.
  template <class Amount>
  constexpr Amount Share(Amount budget) const {
    return std::max<Amount>(budget / static_cast<Amount>(std::max(Machines, 1)), 1);
  }
  /// The part of each second of handler time that each of so many busy machines has, but a machine alone has only
  /// half, so that a newcomer never waits behind more than one burst.
  static constexpr double WorkShare(int busyMachines) { return 1.0 / std::max(busyMachines, 2); }
};

/// Raises the process's soft limit on open files to its hard limit, and gives the limit now in force.
std::uint64_t RaiseFileLimit();

class TcpHost {
public:
  /// Port 0 takes a free one. Throws when the port cannot be had.
  TcpHost(FrameLoop& loop, int port, ConnectionLimits limits = {});
  ~TcpHost();

  int Port() const;
  /// Connections wait until this is called, so a server can be built knowing its port. It must outlive the host.
  void Serve(IServer& server);

private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace vorlix
