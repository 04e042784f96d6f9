/*
 * Carries HTTP requests through one QNetworkAccessManager and opens WebSocket connections. Send
 * builds the Qt request inside the callback it gives to Transfer::Run; the reply's signals then
 * drive the transfer, and the Subscription made there aborts the reply. Connect gives each
 * TcpWebSocket a QWebSocket of its own.
 */
#include "platform/tcp/TcpNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "platform/net/Transfer.h"
#include "platform/tcp/internal/TcpWebSocket.h"

namespace vorlix {
namespace {

QUrl ToUrl(const std::string& url) {
  return QUrl::fromEncoded(QByteArray::fromStdString(url));
}

HttpResponse ReadResponse(QNetworkReply& reply) {
  // Codes below ContentAccessDenied are failures of the connection, which may also come after the status line.
  if (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied) {
    return {.Error = reply.errorString().toStdString()};
  }
  HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        .Body = reply.readAll().toStdString()};
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    response.Headers.emplace_back(name.toStdString(), value.toStdString());
  }
  // An error past that range can still come without a status line, as for an unknown URL scheme;
  // the missing attribute then reads as 0.
  if (response.Status == 0) response.Error = reply.errorString().toStdString();
  return response;
}

}  // namespace

TcpNetwork::TcpNetwork(FrameLoop& loop) : _loop(loop), _manager(std::make_unique<QNetworkAccessManager>()) {}

TcpNetwork::~TcpNetwork() = default;

Subscription TcpNetwork::Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress) {
  return Transfer::Run(_loop, request, std::move(done), std::move(progress), [&](const auto& transfer) {
    QNetworkRequest wire(ToUrl(request.Url));
    for (const auto& [name, value] : request.Headers) {
      wire.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // Qt repeats raw headers when it follows a redirect, so a request with credentials may be
    // redirected only within its own origin.
    if (!FindHeader(request.Headers, "Authorization").empty()) {
      wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkReply* const reply = _manager->sendCustomRequest(wire, QByteArray::fromStdString(request.Method),
                                                             QByteArray::fromStdString(request.Body));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [transfer](qint64 received, qint64 total) {
      // Qt gives a total of -1 when the length is unknown, and the fraction stays 0; 50 of 200
      // bytes gives 0.25.
      transfer->Advance({total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0, received});
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [transfer, reply] { transfer->Finish(ReadResponse(*reply)); });
    // The pointer turns null if the manager has already deleted the reply, its child. Deletion is
    // deferred, since the subscription may end inside one of the reply's own signals.
    return Subscription([reply = QPointer(reply)] {
      if (!reply) return;
      reply->abort();
      reply->deleteLater();
    });
  });
}

std::unique_ptr<IWebSocket> TcpNetwork::Connect(const std::string& url) {
  auto wire = std::make_unique<QWebSocket>();
  // Taken before the move, which leaves `wire` empty.
  QWebSocket& opening = *wire;
  auto socket = std::make_unique<TcpWebSocket>(_loop, std::move(wire));
  opening.open(ToUrl(url));
  return socket;
}

}  // namespace vorlix
