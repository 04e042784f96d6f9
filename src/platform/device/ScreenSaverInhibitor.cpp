/*
 * Keeps the wish for a hold apart from the cookie that proves one. Hold records the wish and sends
 * Inhibit or UnInhibit; the answer arrives later through the event loop, where it is checked
 * against the wish as it then stands.
 */
#include "platform/device/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <atomic>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

constexpr char Interface[] = "org.freedesktop.ScreenSaver";

QDBusMessage Call(const char* method) {
  return QDBusMessage::createMethodCall(ScreenSaverInhibitor::Service, ScreenSaverInhibitor::Path, Interface, method);
}

QDBusConnection BusOf(const std::string& address, const std::string& name) {
  if (address.empty()) return QDBusConnection::sessionBus();
  return QDBusConnection::connectToBus(QString::fromStdString(address), QString::fromStdString(name));
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(std::string busAddress) : _busAddress(std::move(busAddress)) {
  if (_busAddress.empty()) return;
  static std::atomic<int> connections = 0;
  // Qt shares connections by name, so a number for each object keeps one's disconnecting from
  // cutting off another.
  _connectionName = "vorlix-screen-saver-" + std::to_string(++connections);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  _wanted = false;
  Release();
  // Comes after Release, which still sends over this connection. The session's own bus has no name
  // here and is left open.
  if (!_connectionName.empty()) QDBusConnection::disconnectFromBus(QString::fromStdString(_connectionName));
}

void ScreenSaverInhibitor::Hold(bool hold) {
  if (std::exchange(_wanted, hold) == hold) return;
  // Held, let go and held again before the answer, it sends one Inhibit, and the cookie that
  // arrives is kept.
  if (hold && !_cookie && !_asking) Ask();
  if (!hold) Release();
}

void ScreenSaverInhibitor::Ask() {
  QDBusConnection bus = BusOf(_busAddress, _connectionName);
  if (!bus.isConnected()) return Unavailable("there is no session bus");
  QDBusMessage inhibit = Call("Inhibit");
  inhibit << QStringLiteral("Vorlix Poker") << QStringLiteral("A poker table is open");
  _asking = true;
  auto* const watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), &_answers);
  // With _answers as context, the handler cannot run on a destroyed inhibitor.
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_answers, [this](QDBusPendingCallWatcher* answer) {
    answer->deleteLater();
    _asking = false;
    const QDBusPendingReply<std::uint32_t> reply = *answer;
    if (reply.isError()) return Unavailable(reply.error().message().toStdString());
    _cookie = reply.value();
    // Let go while the session was answering: the hold ends as soon as it has begun.
    if (!_wanted) Release();
  });
}

void ScreenSaverInhibitor::Release() {
  if (!_cookie) return;
  QDBusMessage unInhibit = Call("UnInhibit");
  // Clearing the cookie as it is sent keeps a hold from being ended twice.
  unInhibit << *std::exchange(_cookie, std::nullopt);
  BusOf(_busAddress, _connectionName).send(unInhibit);
}

void ScreenSaverInhibitor::Unavailable(std::string_view why) {
  if (std::exchange(_warned, true)) return;
  Console::LogWarning(std::string("The screen saver cannot be held off at the table: ") + std::string(why));
}

}  // namespace vorlix
