#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/keyring/SecretServiceKeyring.h"
#include "platform/plugin/DesktopPlugin.h"
#include "tests/harness/TestLog.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

/// A keyring in memory, which can be absent, locked, or stop answering.
class FakeKeyring final : public IKeyring {
public:
  enum class Mode { Open, Absent, Locked, Stalled };

  void Ask(KeyringRequest request, Callback<KeyringAnswer> done) override {
    using Kind = KeyringAnswer::Kind;
    ++asked;
    if (mode == Mode::Absent) return done({});
    if (mode == Mode::Stalled) return done({.State = Kind::Withheld});
    if (mode == Mode::Locked) return done({.State = secrets.contains(request.Name) ? Kind::Withheld : Kind::Absent});
    KeyringAnswer answer{.State = Kind::Open};
    if (const auto kept = secrets.find(request.Name); kept != secrets.end() && !request.Replace) {
      answer.Secret = kept->second;
    } else if (!request.Keep.empty()) {
      secrets[request.Name] = request.Keep;
      answer.Kept = true;
    }
    done(answer);
  }

  Mode mode = Mode::Open;
  int asked = 0;
  std::map<std::string, std::string> secrets;
};

class TokenKeyTest : public PlatformTest {
protected:
  /// A plugin of a new run, once the key has come.
  std::unique_ptr<DesktopPlugin> Start(IKeyring& keyring) {
    auto plugin = std::make_unique<DesktopPlugin>(device, settings, folders, keyring);
    plugin->LoadTokenKey({});
    EXPECT_TRUE(RunUntil([&] { return plugin->TokenKeyLoaded(); }));
    return plugin;
  }
  static std::string ReadToken(DesktopPlugin& plugin) {
    return std::get<std::string>(plugin.Invoke(NativeHelpersClass, "getDORRIXSessionToken", {AndroidJavaObject(), ""}));
  }
  static void WriteToken(DesktopPlugin& plugin, const std::string& token) {
    plugin.Invoke(NativeHelpersClass, "setDORRIXSessionToken", {AndroidJavaObject(), token, ""});
  }
  std::string ReadToken(IKeyring& keyring) { return ReadToken(*Start(keyring)); }
  void WriteToken(IKeyring& keyring, const std::string& token) { WriteToken(*Start(keyring), token); }
  std::string StoredToken() {
    return Preferences(folders.Persistent / "plugin" / "default.json").GetString("dorrix.sealedSessionToken");
  }
  fs::path KeyFile() const { return folders.Persistent / "plugin" / "token.key"; }
  static std::size_t CountOf(std::string_view line) { return TestLog::Count(line); }
};

constexpr std::string_view InKeyring = "The session token's key is kept in the session's keyring";
constexpr std::string_view InFile = "There is no keyring: the session token's key is kept in an owner-only file";

TEST_F(TokenKeyTest, TheKeyIsKeptInTheKeyringWhereThereIsOneAndInTheFileWhereThereIsNone) {
  struct Case {
    const char* what;
    bool keyringFirst;
    bool keyringThen;
    bool tokenOpens;
    bool fileLeft;
  };
  const Case cases[] = {
      {"a keyring throughout", true, true, true, false},
      {"no keyring throughout", false, false, true, true},
      {"a folder of today's, opened where there is a keyring", false, true, true, false},
      {"the keyring gone since", true, false, false, true},
  };
  for (const Case& run : cases) {
    SCOPED_TRACE(run.what);
    fs::remove_all(folders.Persistent / "plugin");
    FakeKeyring keyring;
    keyring.mode = run.keyringFirst ? FakeKeyring::Mode::Open : FakeKeyring::Mode::Absent;
    WriteToken(keyring, "token of the session");
    EXPECT_EQ(fs::exists(KeyFile()), !run.keyringFirst);
    EXPECT_EQ(keyring.secrets.contains("token.key"), run.keyringFirst);

    keyring.mode = run.keyringThen ? FakeKeyring::Mode::Open : FakeKeyring::Mode::Absent;
    EXPECT_EQ(ReadToken(keyring), run.tokenOpens ? "token of the session" : "");
    EXPECT_EQ(fs::exists(KeyFile()), run.fileLeft);
    if (run.fileLeft) {
      EXPECT_EQ(fs::status(KeyFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // A run without a keyring after the key moved into it seals with a key of its own, which moves in at the next.
    keyring.mode = FakeKeyring::Mode::Open;
    WriteToken(keyring, "the next token");
    EXPECT_EQ(ReadToken(keyring), "the next token");
    EXPECT_FALSE(fs::exists(KeyFile()));
  }
}

TEST_F(TokenKeyTest, EachRunAsksTheKeyringOnceAndSaysOnceWhereTheKeyIs) {
  FakeKeyring keyring;
  {
    const auto plugin = Start(keyring);
    for (const char* token : {"a", "b", "c"}) WriteToken(*plugin, token);
    EXPECT_EQ(ReadToken(*plugin), "c");
  }
  EXPECT_EQ(keyring.asked, 1);
  EXPECT_EQ(CountOf(InKeyring), 1);

  NoKeyring none;
  fs::remove_all(folders.Persistent / "plugin");
  WriteToken(none, "sealed in the file");
  EXPECT_EQ(ReadToken(none), "sealed in the file");
  EXPECT_EQ(CountOf(InFile), 2);
}

TEST_F(TokenKeyTest, AKeyThatTheKeyringWithholdsIsNeitherReplacedNorItsTokenLost) {
  FakeKeyring keyring;
  WriteToken(keyring, "kept session");
  const std::string stored = StoredToken();
  const std::string key = keyring.secrets.at("token.key");

  for (const FakeKeyring::Mode mode : {FakeKeyring::Mode::Locked, FakeKeyring::Mode::Stalled}) {
    SCOPED_TRACE(static_cast<int>(mode));
    keyring.mode = mode;
    const auto plugin = Start(keyring);
    EXPECT_EQ(ReadToken(*plugin), "") << "the stored session is not opened in this run";
    // A login in this run holds its session for the run alone.
    WriteToken(*plugin, "session of this run");
    EXPECT_EQ(ReadToken(*plugin), "session of this run");
    EXPECT_EQ(StoredToken(), stored);
    EXPECT_FALSE(fs::exists(KeyFile())) << "no key is drawn over the kept one";
    EXPECT_EQ(keyring.secrets.at("token.key"), key);
  }

  // Unlocked at a later start, the kept session opens again.
  keyring.mode = FakeKeyring::Mode::Open;
  EXPECT_EQ(ReadToken(keyring), "kept session");

  // A logout in a locked run forgets the stored session, as it would in any other.
  keyring.mode = FakeKeyring::Mode::Locked;
  WriteToken(keyring, "");
  keyring.mode = FakeKeyring::Mode::Open;
  EXPECT_EQ(ReadToken(keyring), "");
}

TEST_F(TokenKeyTest, ALockedKeyringThatHoldsNothingOfOursCountsAsNone) {
  FakeKeyring keyring;
  keyring.mode = FakeKeyring::Mode::Locked;
  WriteToken(keyring, "sealed in the file");
  EXPECT_TRUE(fs::exists(KeyFile()));
  EXPECT_EQ(ReadToken(keyring), "sealed in the file");
  // The file's key moves in once the keyring opens.
  keyring.mode = FakeKeyring::Mode::Open;
  EXPECT_EQ(ReadToken(keyring), "sealed in the file");
  EXPECT_FALSE(fs::exists(KeyFile()));
}

TEST_F(TokenKeyTest, WithoutASessionBusTheKeyringIsNeverAsked) {
  if (SecretServiceKeyring::HasSessionBus()) GTEST_SKIP() << "there is a session bus";
  SecretServiceKeyring keyring(loop, folders.Persistent.string(), 50ms);
  std::optional<KeyringAnswer> answer;
  keyring.Ask({.Name = "token.key", .Keep = "secret"}, [&](KeyringAnswer given) { answer = given; });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->State, KeyringAnswer::Kind::Absent);
  EXPECT_FALSE(answer->Kept);
  WriteToken(keyring, "sealed");
  EXPECT_EQ(ReadToken(keyring), "sealed");
  EXPECT_TRUE(fs::exists(KeyFile()));
}

TEST_F(TokenKeyTest, AKeyringThatNeverAnswersHoldsUpNoFrameAndIsGivenUpOnAfterItsBound) {
  // A session bus that takes the connection and says nothing.
  const fs::path socketPath = folder.Path() / "bus";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  const std::string previous = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath.string()).c_str(), 1);

  {
    SecretServiceKeyring keyring(loop, folders.Persistent.string(), 1.5s);
    DesktopPlugin plugin(device, settings, folders, keyring);
    bool loaded = false;
    const auto start = std::chrono::steady_clock::now();
    plugin.LoadTokenKey([&] { loaded = true; });
    Step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 0.5s) << "the frame waited for the keyring";
    EXPECT_FALSE(loaded);
    // The bound is of the game's clock: the whole look-up is given up on at once when it has passed.
    Run(1.4s);
    EXPECT_FALSE(loaded);
    Run(0.2s);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(ReadToken(plugin), "");
    EXPECT_FALSE(fs::exists(KeyFile())) << "a keyring that does not answer may hold a key: none is drawn over it";
  }

  previous.empty() ? unsetenv("DBUS_SESSION_BUS_ADDRESS") : setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
  close(listener);
}

}  // namespace
}  // namespace vorlix
