/*
 * Carries requests and socket messages between clients and servers by posting them to the frame
 * loop. Send decides a request's fault at once, and a frame later Exchange finds the server
 * through Route and applies the fault. Connect joins two SocketEnds, each with a Socket as the
 * handle its owner holds. Closing marks an end at once but raises the event later, so the order of
 * posts is the order of arrival.
 */
#include "platform/net/InProcessNetwork.h"

#include <fmt/format.h>

#include "platform/net/Transfer.h"

namespace vorlix {

/// Outlives its socket for as long as something is on its way to it.
struct InProcessNetwork::SocketEnd : std::enable_shared_from_this<SocketEnd> {
  explicit SocketEnd(FrameLoop& frameLoop) : loop(frameLoop) {}

  /// Takes effect in the next frame, after whatever was sent before.
  void Close(std::string error) {
    // The posted call owns the end, so dropping the socket meanwhile does no harm. Of several
    // closes the first to run gives the reason, and Closed is raised once at most.
    loop.Post([self = shared_from_this(), error = std::move(error)] {
      self->open = false;
      if (!std::exchange(self->closed, true) && self->socket) self->socket->Closed.Raise(error);
    });
  }

  FrameLoop& loop;
  IWebSocket* socket = nullptr;
  // Weak, as two ends that own each other would never be freed.
  std::weak_ptr<SocketEnd> peer;
  bool open = false;
  // Set as soon as this side closes or the connection is dropped, and stops sending and receiving;
  // `closed` follows when the posted close runs.
  bool closing = false;
  bool closed = false;
};

class InProcessNetwork::Socket final : public IWebSocket {
public:
  explicit Socket(std::shared_ptr<SocketEnd> end) : _end(std::move(end)) { _end->socket = this; }

  ~Socket() override {
    // Cleared before closing, so an owner that drops its socket hears no Closed; the peer still
    // does.
    _end->socket = nullptr;
    Close();
  }

  bool IsOpen() const override { return _end->open && !_end->closing; }

  bool Send(std::string_view text) override {
    if (!IsOpen()) return false;
    // Copies the text, which may be gone by the next frame. The receiver is judged on arrival: if
    // it has closed by then, the message is lost although Send returned true.
    _end->loop.Post([weak = _end->peer, message = std::string(text)] {
      const auto peer = weak.lock();
      if (peer && peer->socket && peer->socket->IsOpen()) peer->socket->Received.Raise(message);
    });
    return true;
  }

  void Close() override {
    if (std::exchange(_end->closing, true)) return;
    _end->Close("");
    // The peer's `closing` stays untouched, so that messages posted before this close still reach
    // it.
    if (const auto peer = _end->peer.lock()) peer->Close("");
  }

private:
  std::shared_ptr<SocketEnd> _end;
};

Subscription InProcessNetwork::Listen(std::string authority, IServer& server) {
  _servers[authority] = &server;
  return Subscription(_lifetime.Guard([this, authority = std::move(authority), &server] {
    const auto found = _servers.find(authority);
    // A later Listen may have taken over the address; an old handle must not remove the new
    // server.
    if (found != _servers.end() && found->second == &server) _servers.erase(found);
  }));
}

Subscription InProcessNetwork::Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress) {
  Sent.Raise(request);
  const Fault fault = _faults ? _faults(request) : Fault{};
  return Transfer::Run(_loop, request, std::move(done), std::move(progress), [&](const auto& transfer) {
    // Nothing is posted, so no answer comes from here.
    if (fault.kind == Fault::Kind::Stall) return Subscription();
    // Posted rather than cancellable: a request that has left takes effect even when its sender gives up.
    _loop.Post(_lifetime.Guard([this, transfer, request, fault] {
      HttpResponse response = Exchange(request, fault);
      const auto deliver = [transfer](HttpResponse answer) {
        if (answer.Status != 0) transfer->Advance({1, std::ssize(answer.Body)});
        transfer->Finish(std::move(answer));
      };
      if (fault.kind != Fault::Kind::Late) return deliver(std::move(response));
      // Exchange has already run, so the server has acted; only the delivery waits.
      _lateAnswers.push_back(_loop.After(fault.delay, [deliver, response]() mutable { deliver(std::move(response)); }));
    }));
    return Subscription();
  });
}

std::unique_ptr<IWebSocket> InProcessNetwork::Connect(const std::string& url) {
  std::erase_if(_socketEnds, [](const auto& end) { return end.expired(); });
  const auto client = std::make_shared<SocketEnd>(_loop);
  _socketEnds.push_back(client);
  // Runs after the caller has its socket, which leaves time to subscribe to Opened and Closed.
  _loop.Post(_lifetime.Guard([this, client, url] {
    // The client closed, or the network dropped its sockets, before the connection was made.
    if (client->closing) return;
    HttpRequest request{.Url = url};
    IServer* const server = Route(request);
    if (!server) return client->Close("Connection refused");
    if (const auto refusal = server->RefuseSocket(request))
      return client->Close(fmt::format("HTTP {}", refusal->Status));

    const auto accepted = std::make_shared<SocketEnd>(_loop);
    _socketEnds.push_back(accepted);
    accepted->peer = client;
    client->peer = accepted;
    // Both ends open before the server gets its socket, so it can send from within AcceptSocket;
    // the message is posted and arrives after Opened.
    accepted->open = client->open = true;
    server->AcceptSocket(request, std::make_unique<Socket>(accepted));
    if (client->socket) client->socket->Opened.Raise();
  }));
  return std::make_unique<Socket>(client);
}

void InProcessNetwork::SetOnline(bool online) {
  _online = online;
  if (!online) DropSockets();
}

void InProcessNetwork::DropSockets() {
  for (const auto& weak : std::exchange(_socketEnds, {})) {
    const auto end = weak.lock();
    // Marking each end at once also loses the messages under way, unlike an ordinary close. Ends
    // that are already closing keep their own reason.
    if (end && !std::exchange(end->closing, true)) end->Close("Connection lost");
  }
}

IServer* InProcessNetwork::Route(HttpRequest& request) const {
  const UrlParts url = UrlParts::Of(request.Url);
  const auto server = _servers.find(url.Authority);
  if (!_online || server == _servers.end()) return nullptr;
  request.Url = fmt::format("{}{}{}", url.Path, url.Query.empty() ? "" : "?", url.Query);
  // Everything in the process is one machine, unless a test stands for another.
  if (request.Peer.empty()) request.Peer = "127.0.0.1";
  return server->second;
}

HttpResponse InProcessNetwork::Exchange(HttpRequest request, const Fault& fault) const {
  // Comes before the routing, so a prepared answer needs neither a server nor a network that is
  // online.
  if (fault.kind == Fault::Kind::Answer) return fault.response;
  IServer* const server = Route(request);
  if (!server || fault.kind == Fault::Kind::NoAnswer) return {.Error = "Connection refused"};
  // A body of exactly 1,048,576 bytes still passes.
  if (request.Body.size() > IServer::MaxRequestSize) {
    return {.Status = 413, .Body = R"({"code":413,"message":"The request is too large"})"};
  }

  HttpResponse response = Answer(*server, request);
  // Clients read only `Body`, so the shared bytes are copied into it.
  if (response.SharedBody) response.Body = *std::exchange(response.SharedBody, nullptr);
  // Checked after the server has answered, so what the request changed there stays changed.
  if (fault.kind == Fault::Kind::AnswerLost) return {.Error = "Connection closed"};
  if (fault.kind == Fault::Kind::GarbledBody) response.Body = fault.response.Body;
  return response;
}

}  // namespace vorlix
