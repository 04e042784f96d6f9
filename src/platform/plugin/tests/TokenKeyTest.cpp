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

/// A keyring in memory, which can be absent, or stop answering.
class FakeKeyring final : public IKeyring {
public:
  bool Available() override { return present; }
  std::optional<std::string> Find(const std::string& name) override {
    if (!present || stalls) return std::nullopt;
    const auto kept = secrets.find(name);
    return kept == secrets.end() ? std::nullopt : std::optional(kept->second);
  }
  bool Keep(const std::string& name, const std::string& secret) override {
    if (!present || stalls) return false;
    secrets[name] = secret;
    return true;
  }

  bool present = true;
  bool stalls = false;
  std::map<std::string, std::string> secrets;
};

class TokenKeyTest : public PlatformTest {
protected:
  std::string ReadToken(IKeyring& keyring) {
    DesktopPlugin plugin(device, settings, folders, keyring);
    return std::get<std::string>(plugin.Invoke(NativeHelpersClass, "getDORRIXSessionToken", {AndroidJavaObject(), ""}));
  }
  void WriteToken(IKeyring& keyring, const std::string& token) {
    DesktopPlugin plugin(device, settings, folders, keyring);
    plugin.Invoke(NativeHelpersClass, "setDORRIXSessionToken", {AndroidJavaObject(), token, ""});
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
    keyring.present = run.keyringFirst;
    WriteToken(keyring, "token of the session");
    EXPECT_EQ(fs::exists(KeyFile()), !run.keyringFirst);
    EXPECT_EQ(keyring.secrets.contains("token.key"), run.keyringFirst);

    keyring.present = run.keyringThen;
    EXPECT_EQ(ReadToken(keyring), run.tokenOpens ? "token of the session" : "");
    EXPECT_EQ(fs::exists(KeyFile()), run.fileLeft);
    if (run.fileLeft) {
      EXPECT_EQ(fs::status(KeyFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // A run without a keyring after the key moved into it seals with a key of its own, which moves in at the next.
    keyring.present = true;
    WriteToken(keyring, "the next token");
    EXPECT_EQ(ReadToken(keyring), "the next token");
    EXPECT_FALSE(fs::exists(KeyFile()));
  }
}

TEST_F(TokenKeyTest, EachPluginSaysOnceWhereTheKeyIsAndAStallingKeyringFallsBackToTheFile) {
  FakeKeyring keyring;
  {
    DesktopPlugin plugin(device, settings, folders, keyring);
    for (const char* token : {"a", "b", "c"})
      plugin.Invoke(NativeHelpersClass, "setDORRIXSessionToken", {AndroidJavaObject(), token, ""});
  }
  EXPECT_EQ(CountOf(InKeyring), 1);

  keyring.stalls = true;
  EXPECT_EQ(ReadToken(keyring), "") << "its key cannot be had: logged out";
  EXPECT_TRUE(TestLog::Contains("The keyring did not keep the session token's key"));
  EXPECT_TRUE(fs::exists(KeyFile()));

  NoKeyring none;
  WriteToken(none, "sealed in the file");
  EXPECT_EQ(ReadToken(none), "sealed in the file");
  EXPECT_EQ(CountOf(InFile), 2);
}

TEST_F(TokenKeyTest, WithoutASessionBusTheKeyringIsNeverAsked) {
  if (SecretServiceKeyring::HasSessionBus()) GTEST_SKIP() << "there is a session bus";
  SecretServiceKeyring keyring(folders.Persistent.string(), std::chrono::milliseconds(50));
  EXPECT_FALSE(keyring.Available());
  EXPECT_EQ(keyring.Find("token.key"), std::nullopt);
  EXPECT_FALSE(keyring.Keep("token.key", "secret"));
  WriteToken(keyring, "sealed");
  EXPECT_EQ(ReadToken(keyring), "sealed");
  EXPECT_TRUE(fs::exists(KeyFile()));
}

TEST_F(TokenKeyTest, AKeyringThatNeverAnswersHoldsTheStartUpForItsBoundAlone) {
  // A session bus that takes the connection and says nothing.
  const fs::path socketPath = folder.Path() / "bus";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  const std::string previous = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath.string()).c_str(), 1);

  SecretServiceKeyring keyring(folders.Persistent.string(), std::chrono::milliseconds(200));
  const auto start = std::chrono::steady_clock::now();
  WriteToken(keyring, "sealed");
  EXPECT_FALSE(keyring.Available());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(ReadToken(keyring), "sealed");
  EXPECT_TRUE(fs::exists(KeyFile()));

  previous.empty() ? unsetenv("DBUS_SESSION_BUS_ADDRESS") : setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
  close(listener);
}

}  // namespace
}  // namespace vorlix
