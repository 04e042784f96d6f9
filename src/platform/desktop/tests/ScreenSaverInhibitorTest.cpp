// The screen saver held off through a session bus of the test's own, on which a stand-in for the session's screen
// saver answers and writes down what it was asked.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>

#include "platform/desktop/internal/ScreenSaverInhibitor.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestLog.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

// Writes each Inhibit and UnInhibit down as text in order of arrival, with the application's name
// or the cookie, so that a test can compare the whole conversation with a list.
class FakeScreenSaver final : public QDBusVirtualObject {
public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == "Inhibit") {
      calls.push_back("Inhibit " + message.arguments().at(0).toString().toStdString());
      // Keeping the message together with its connection lets Answer reply after this handler has
      // returned, which leaves the caller waiting for as long as the test wants.
      if (answersLater) {
        held.emplace_back(message, connection);
      } else {
        connection.send(message.createReply(QVariant::fromValue(++lastCookie)));
      }
    } else if (message.member() == "UnInhibit") {
      calls.push_back("UnInhibit " + std::to_string(message.arguments().at(0).toUInt()));
    }
    // True tells QtDBus that the message was dealt with; on false it would answer the caller with
    // an error of its own, even for an Inhibit that is to be answered later.
    return true;
  }

  /// Grants the holds that it kept waiting.
  void Answer() {
    // The exchange empties the list before replying, so a second Answer cannot reply to the same
    // message twice.
    for (auto& [message, connection] : std::exchange(held, {}))
      connection.send(message.createReply(QVariant::fromValue(++lastCookie)));
  }

  std::vector<std::string> calls;
  // Incremented before use, so the first hold granted gets cookie 41, the next 42.
  std::uint32_t lastCookie = 40;
  bool answersLater = false;
  std::vector<std::pair<QDBusMessage, QDBusConnection>> held;
};

class ScreenSaverInhibitorTest : public PlatformTest {
protected:
  void SetUp() override {
    // Without forking, the daemon stays the child of this QProcess, which TearDown can then
    // terminate. It picks a socket within the test's folder and prints the address, so it cannot
    // meet the bus of a real session.
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address",
                                 QString::fromStdString("--address=unix:dir=" + folder.Path().string())});
    ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon, of the package dbus, is missing";
    // A started process need not be listening yet; the printed address is the sign that it can be
    // connected to.
    ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return daemon.canReadLine(); }, 10s));
    address = daemon.readLine().trimmed().toStdString();
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), "screen-saver-stand-in");
    ASSERT_TRUE(bus.registerService(ScreenSaverInhibitor::Service));
    ASSERT_TRUE(bus.registerVirtualObject(ScreenSaverInhibitor::Path, &screenSaver));
  }

  void TearDown() override {
    // Connections by name outlive the fixture: left open, this one would be handed to the next
    // test's connectToBus in place of a connection to its new daemon.
    QDBusConnection::disconnectFromBus("screen-saver-stand-in");
    daemon.terminate();
    daemon.waitForFinished();
  }

  /// The calls arrive in their order, after a few turns of the event loop.
  bool Heard(std::vector<std::string> calls) {
    // The whole list must match, so a call too many before the match makes the wait run out. One
    // that arrives after it shows only in a later comparison.
    return qt.RunInRealTimeUntil([&] { return screenSaver.calls == calls; }, 10s);
  }
  bool Settled(const ScreenSaverInhibitor& inhibitor) {
    return qt.RunInRealTimeUntil([&] { return !inhibitor.Pending(); }, 10s);
  }
  // Tests compare this with a count taken earlier, so warnings logged before do not matter.
  static int Warnings() { return TestLog::Count("The screen saver cannot be held off at the table"); }

  // Declared ahead of the process, so it is built before it and destroyed after it.
  QtForTests qt{loop};
  QProcess daemon;
  std::string address;
  FakeScreenSaver screenSaver;
};

TEST_F(ScreenSaverInhibitorTest, AHoldIsAskedForOnceAndEndedWithItsCookie) {
  ScreenSaverInhibitor inhibitor(loop, address);
  inhibitor.Hold(true);
  // A repeated hold must send nothing: the list below has a single Inhibit.
  inhibitor.Hold(true);
  ASSERT_TRUE(Heard({"Inhibit Vorlix Poker"}));
  // Hearing the call proves only that the request arrived; the reply with the cookie needs further
  // turns of the event loop.
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return inhibitor.Granted(); }, 10s));
  inhibitor.Hold(false);
  EXPECT_FALSE(inhibitor.Granted());
  ASSERT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41"}));

  // Let go before the session has answered: the hold it grants is ended at once. Going, it ends the one it holds.
  inhibitor.Hold(true);
  inhibitor.Hold(false);
  ASSERT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41", "Inhibit Vorlix Poker", "UnInhibit 42"}));
  {
    ScreenSaverInhibitor another(loop, address);
    another.Hold(true);
    ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return another.Granted(); }, 10s));
  }
  EXPECT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41", "Inhibit Vorlix Poker", "UnInhibit 42",
                     "Inhibit Vorlix Poker", "UnInhibit 43"}));
}

TEST_F(ScreenSaverInhibitorTest, AHoldGrantedAfterItWasLetGoOrTheInhibitorWentIsEndedAtOnce) {
  screenSaver.answersLater = true;
  ScreenSaverInhibitor inhibitor(loop, address);
  inhibitor.Hold(true);
  ASSERT_TRUE(Heard({"Inhibit Vorlix Poker"}));
  inhibitor.Hold(false);
  // Cookie 41 is granted only now, when nobody wants the hold any more, so it must come straight
  // back as UnInhibit 41.
  screenSaver.Answer();
  ASSERT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41"}));
  EXPECT_FALSE(inhibitor.Granted());

  {
    // This one is destroyed while its Inhibit is unanswered. Cookie 42 is granted afterwards and
    // must still be given back, or the screen saver would stay held off for an object that is
    // gone.
    ScreenSaverInhibitor leaving(loop, address);
    leaving.Hold(true);
    ASSERT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41", "Inhibit Vorlix Poker"}));
  }
  screenSaver.Answer();
  EXPECT_TRUE(Heard({"Inhibit Vorlix Poker", "UnInhibit 41", "Inhibit Vorlix Poker", "UnInhibit 42"}));
}

TEST_F(ScreenSaverInhibitorTest, WithoutABusOrAScreenSaverItSaysSoOnceAndGoesOn) {
  // The two ways to fail: a socket path where no bus exists, then a working bus on which nobody
  // offers the screen saver.
  for (const std::string& where : {std::string("unix:path=") + (folder.Path() / "no-bus").string(), address}) {
    SCOPED_TRACE(where);
    // Constructing by name only looks up the connection made in SetUp. The bus itself keeps
    // running, so here the connection succeeds and the call is what fails.
    if (where == address) QDBusConnection("screen-saver-stand-in").unregisterService(ScreenSaverInhibitor::Service);
    const int before = Warnings();
    ScreenSaverInhibitor inhibitor(loop, where);
    for (int hand = 0; hand < 3; ++hand) {
      inhibitor.Hold(true);
      // Waiting for the failure before letting go makes every round meet it: three failures, yet
      // the count rises by one.
      ASSERT_TRUE(Settled(inhibitor));
      inhibitor.Hold(false);
    }
    EXPECT_EQ(Warnings(), before + 1);
    EXPECT_FALSE(inhibitor.Granted());
  }
}

TEST_F(ScreenSaverInhibitorTest, ABusThatTakesTheConnectionAndSaysNothingHoldsUpNoFrame) {
  // It listens, so that the connection is made, and never accepts it, so that no greeting ever comes.
  const std::filesystem::path socketPath = folder.Path() / "silent-bus";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un where{.sun_family = AF_UNIX};
  // The initialiser zeroed the rest of the structure and the copy stops one byte short of the
  // array, so the path stays terminated.
  socketPath.string().copy(where.sun_path, sizeof(where.sun_path) - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof(where)), 0);
  ASSERT_EQ(listen(listener, 4), 0);

  const int before = Warnings();
  const auto start = std::chrono::steady_clock::now();
  {
    ScreenSaverInhibitor inhibitor(loop, "unix:path=" + socketPath.string());
    inhibitor.Hold(true);
    inhibitor.Hold(false);
    inhibitor.Hold(true);
    EXPECT_TRUE(inhibitor.Pending());
    EXPECT_FALSE(inhibitor.Granted());
  }
  // Read after the block has closed, so the time covers the inhibitor's destruction as well as its
  // calls.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "the frame waited for the bus";

  // Once the bus gives up, the connection that was still being made is closed, and a table opened since is held.
  close(listener);
  ScreenSaverInhibitor next(loop, address);
  next.Hold(true);
  EXPECT_TRUE(qt.RunInRealTimeUntil([&] { return next.Granted(); }, 10s));
  // The inhibitor that met the silent bus is gone, so its unfinished connection must not be logged
  // as a failure.
  EXPECT_EQ(Warnings(), before);
}

}  // namespace
}  // namespace vorlix
