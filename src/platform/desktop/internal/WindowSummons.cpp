/*
 * Joins two launches through a local socket in the data folder: the running game listens, and a
 * later one connects. The connection itself is the whole message, so no bytes are exchanged.
 */
#include "platform/desktop/internal/WindowSummons.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <cstring>

#include "platform/runtime/Console.h"
#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

std::string SocketPath(const std::filesystem::path& folder) {
  return std::filesystem::absolute(folder / "game.socket").string();
}

}  // namespace

WindowSummons::WindowSummons(const std::filesystem::path& folder, Action summoned) : _summoned(std::move(summoned)) {
  const QString path = QString::fromStdString(SocketPath(folder));
  // Whoever holds the folder's lock owns the socket: one that is left over is a game's that ended without closing it.
  QLocalServer::removeServer(path);
  _server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!_server.listen(path)) {
    Console::LogWarning("A second launch cannot bring this window to the front: " +
                        _server.errorString().toStdString());
    return;
  }
  QObject::connect(&_server, &QLocalServer::newConnection, &_server, [this] {
    // Takes all the connections that are waiting, and calls `_summoned` once for each.
    while (QLocalSocket* const knock = _server.nextPendingConnection()) {
      knock->disconnectFromServer();
      knock->deleteLater();
      Call(_summoned);
    }
  });
}

bool WindowSummons::Summon(const std::filesystem::path& folder) {
  const std::string path = SocketPath(folder);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // The path must leave room for its closing zero: in the 108 bytes that Linux gives, 107
  // characters fit.
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int knock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (knock < 0) return false;
  const ScopeExit closing([knock] { close(knock); });
  // Succeeds once the listening socket has queued the connection, without waiting for the game to
  // handle it. A socket file with no listener refuses, which gives false.
  return connect(knock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

}  // namespace vorlix
