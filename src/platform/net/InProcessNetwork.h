// The network's twin for tests: clients and servers meet on the frame loop, and any request can be made to go wrong.
#pragma once

#include <map>

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// What becomes of one request.
struct Fault {
  enum class Kind {
    None,
    /// It never reaches the server; the client learns so at once.
    NoAnswer,
    /// It never reaches the server, and the client hears nothing until a time limit ends it.
    Stall,
    /// The server acts on it, but the client gets no answer.
    AnswerLost,
    /// The server acts on it, and the client gets `response.Body` in place of the real body.
    GarbledBody,
    /// It never reaches the server; the client gets `response`.
    Answer,
    /// The server acts on it at once, and the client gets its answer only `delay` later.
    Late,
  };

  Kind kind = Kind::None;
  HttpResponse response;
  Seconds delay{};
};

/// Each hop takes one frame.
class InProcessNetwork final : public IHttpClient, public IWebSocketClient {
public:
  explicit InProcessNetwork(FrameLoop& loop) : _loop(loop) {}

  /// Serves the addresses of one host, such as "127.0.0.1:7350", until the handle is dropped.
  Subscription Listen(std::string authority, IServer& server);

  Subscription Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress = {}) override;
  std::unique_ptr<IWebSocket> Connect(const std::string& url) override;

  /// Raised for every HTTP request as it is sent.
  Event<const HttpRequest&> Sent;
  /// Asked about every HTTP request as it is sent; an empty function lets all pass.
  void SetFaults(std::function<Fault(const HttpRequest&)> faults) { _faults = std::move(faults); }
  /// While offline nothing gets through, and going offline breaks every socket.
  void SetOnline(bool online);
  bool IsOnline() const { return _online; }
  /// Breaks every socket, as a lost connection does.
  void DropSockets();

private:
  struct SocketEnd;
  class Socket;

  /// The server of the request's host, if it can be reached; the request's address loses scheme and host.
  IServer* Route(HttpRequest& request) const;
  HttpResponse Exchange(HttpRequest request, const Fault& fault) const;

  FrameLoop& _loop;
  std::map<std::string, IServer*, std::less<>> _servers;
  std::function<Fault(const HttpRequest&)> _faults;
  std::vector<std::weak_ptr<SocketEnd>> _socketEnds;
  bool _online = true;
  /// The timers of answers held back by `Fault::Kind::Late`.
  std::vector<Subscription> _lateAnswers;
  Lifetime _lifetime;
};

}  // namespace vorlix
