#include "platform/desktop/internal/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// Shared with the thread that connects, which may outlive the inhibitor and its loop when the bus stalls.
struct Mailbox {
  std::mutex lock;
  FrameLoop* loop = nullptr;
};

/// Touched on the main thread alone, but for `mailbox`, through which the thread that connects posts its outcome.
struct ScreenSaverInhibitor::Link {
  enum class Bus { Unasked, Connecting, Connected, Missing };

  std::string address;
  /// Of the connection of its own, which it alone closes.
  QString name;
  Bus bus = Bus::Unasked;
  bool wanted = false;
  bool asking = false;
  bool gone = false;
  bool warned = false;
  std::optional<std::uint32_t> cookie;
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
};

namespace {

using Link = ScreenSaverInhibitor::Link;
using LinkPtr = std::shared_ptr<Link>;

constexpr char Interface[] = "org.freedesktop.ScreenSaver";

QDBusMessage Call(const char* method) {
  return QDBusMessage::createMethodCall(ScreenSaverInhibitor::Service, ScreenSaverInhibitor::Path, Interface, method);
}

void Unavailable(Link& link, const QString& why) {
  if (std::exchange(link.warned, true)) return;
  Console::LogWarning("The screen saver cannot be held off at the table: " + why.toStdString());
}

void Disconnect(Link& link) {
  QDBusConnection::disconnectFromBus(link.name);
  link.bus = Link::Bus::Missing;
}

void Release(Link& link) {
  if (!link.cookie) return;
  QDBusMessage unInhibit = Call("UnInhibit");
  unInhibit << *std::exchange(link.cookie, std::nullopt);
  QDBusConnection(link.name).send(unInhibit);
}

void Ask(const LinkPtr& link) {
  QDBusMessage inhibit = Call("Inhibit");
  inhibit << QStringLiteral("Vorlix Poker") << QStringLiteral("A poker table is open");
  link->asking = true;
  // Not owned by the inhibitor: a hold granted after it has gone must still be ended.
  auto* const watcher = new QDBusPendingCallWatcher(QDBusConnection(link->name).asyncCall(inhibit));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [link](QDBusPendingCallWatcher* answer) {
    answer->deleteLater();
    link->asking = false;
    const QDBusPendingReply<std::uint32_t> reply = *answer;
    if (reply.isError()) {
      Unavailable(*link, reply.error().message());
    } else {
      link->cookie = reply.value();
      // Let go while the session was answering: the hold ends as soon as it has begun.
      if (!link->wanted) Release(*link);
    }
    if (link->gone) Disconnect(*link);
  });
}

void Connected(const LinkPtr& link, bool connected, const QString& why) {
  if (!connected || link->gone) {
    Disconnect(*link);
    if (!connected && !link->gone) Unavailable(*link, why.isEmpty() ? QStringLiteral("there is no session bus") : why);
    return;
  }
  link->bus = Link::Bus::Connected;
  if (link->wanted) Ask(link);
}

/// A bus may take the connection and then say nothing: only the thread waits for its greeting.
void Connect(const LinkPtr& link) {
  link->bus = Link::Bus::Connecting;
  std::thread([link, mailbox = link->mailbox, address = QString::fromStdString(link->address), name = link->name] {
    const QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                                  : QDBusConnection::connectToBus(address, name);
    const bool connected = bus.isConnected();
    const QString why = bus.lastError().message();
    const std::lock_guard hold(mailbox->lock);
    // The inhibitor has gone: nobody will ask for a hold on this connection.
    if (!mailbox->loop) return QDBusConnection::disconnectFromBus(name);
    mailbox->loop->Post([link, connected, why] { Connected(link, connected, why); });
  }).detach();
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(FrameLoop& loop, std::string busAddress) : _link(std::make_shared<Link>()) {
  static std::atomic<int> connections = 0;
  _link->mailbox->loop = &loop;
  _link->address = std::move(busAddress);
  _link->name = QStringLiteral("vorlix-screen-saver-%1").arg(++connections);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  Link& link = *_link;
  {
    // A connection that is still being made is then closed by its own thread.
    const std::lock_guard hold(link.mailbox->lock);
    link.mailbox->loop = nullptr;
  }
  link.gone = true;
  link.wanted = false;
  Release(link);
  // Otherwise whatever is still on its way closes the connection when it arrives.
  if (link.bus == Link::Bus::Connected && !link.asking) Disconnect(link);
}

void ScreenSaverInhibitor::Hold(bool hold) {
  Link& link = *_link;
  if (std::exchange(link.wanted, hold) == hold) return;
  if (!hold) return Release(link);
  if (link.bus == Link::Bus::Unasked) return Connect(_link);
  if (link.bus == Link::Bus::Connected && !link.cookie && !link.asking) Ask(_link);
}

bool ScreenSaverInhibitor::Granted() const {
  return _link->cookie.has_value();
}

bool ScreenSaverInhibitor::Pending() const {
  return _link->bus == Link::Bus::Connecting || _link->asking;
}

}  // namespace vorlix
