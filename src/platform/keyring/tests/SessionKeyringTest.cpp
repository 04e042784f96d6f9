// The keyring of a real desktop session: a gnome-keyring on a session bus of the test's own, unlocked with a password
// as a desktop's login unlocks it, and locked and unlocked again between the game's runs.
#include <libsecret/secret.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/keyring/SecretServiceKeyring.h"
#include "platform/plugin/DesktopPlugin.h"
#include "platform/storage/Preferences.h"
#include "tests/harness/TestLog.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

/// Starts a program that dies with the test; `input` is written to its standard input, and its first line of output
/// is read into `firstLine` when asked for.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& input,
            std::string* firstLine = nullptr) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) return -1;
  close(in[1]);
  if (firstLine) {
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') firstLine->push_back(c);
  }
  close(out[0]);
  return child;
}

void Stop(pid_t& child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  child = -1;
}

/// What a command printed.
std::string Output(const std::string& command) {
  std::string output;
  FILE* const pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  pclose(pipe);
  return output;
}

class SessionKeyringTest : public PlatformTest {
protected:
  void SetUp() override {
    const fs::path runtime = folder.Path() / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    std::string address;
    _bus =
        Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1", "--address=unix:dir=" + runtime.string()},
              {}, "", &address);
    ASSERT_FALSE(address.empty()) << "dbus-daemon, of the package dbus, is missing";
    const char* const previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    _previousAddress = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // The session's own connection would end the process when this bus goes at the end of the test.
    _connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_TRUE(_connection);
    g_dbus_connection_set_exit_on_close(_connection, FALSE);
    _environment = {"HOME=" + (folder.Path() / "home").string(),
                    "XDG_DATA_HOME=" + (folder.Path() / "home" / "data").string(),
                    "XDG_RUNTIME_DIR=" + runtime.string()};
    StartKeyring();
  }

  void TearDown() override {
    Stop(_keyring);
    secret_service_disconnect();
    if (_connection) {
      g_dbus_connection_close_sync(_connection, nullptr, nullptr);
      g_object_unref(_connection);
    }
    Stop(_bus);
    _previousAddress ? setenv("DBUS_SESSION_BUS_ADDRESS", _previousAddress->c_str(), 1)
                     : unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

  /// Unlocked by its password, as at a desktop login.
  void StartKeyring() {
    _keyring =
        Spawn({"gnome-keyring-daemon", "--foreground", "--components=secrets", "--unlock"}, _environment, "password");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Output("dbus-send --session --print-reply --dest=org.freedesktop.DBus / "
                  "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets")
               .find("boolean true") == std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "gnome-keyring-daemon, of the package gnome-keyring, "
                                                               "did not start";
      std::this_thread::sleep_for(10ms);
    }
  }

  /// As the next login unlocks it: a new run of the keyring, and of the game.
  void RestartKeyring() {
    Stop(_keyring);
    secret_service_disconnect();
    StartKeyring();
  }

  static void LockKeyring() {
    Output(
        "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
        "org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login");
  }

  /// A run of the game: its plugin, once the key has come, which it must within a few seconds of real time.
  std::unique_ptr<DesktopPlugin> Start() {
    _keyringOfRun = std::make_unique<SecretServiceKeyring>(loop, folders.Persistent.string(), 20s);
    auto plugin = std::make_unique<DesktopPlugin>(device, settings, folders, *_keyringOfRun);
    plugin->LoadTokenKey({});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!plugin->TokenKeyLoaded() && std::chrono::steady_clock::now() < deadline) {
      Step(1, 0.001s);
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(plugin->TokenKeyLoaded()) << "the keyring did not answer";
    return plugin;
  }

  static std::string ReadToken(DesktopPlugin& plugin) {
    return std::get<std::string>(plugin.Invoke(NativeHelpersClass, "getDORRIXSessionToken", {AndroidJavaObject(), ""}));
  }
  static void WriteToken(DesktopPlugin& plugin, const std::string& token) {
    plugin.Invoke(NativeHelpersClass, "setDORRIXSessionToken", {AndroidJavaObject(), token, ""});
  }
  std::string StoredToken() const {
    return Preferences(folders.Persistent / "plugin" / "default.json").GetString("dorrix.sealedSessionToken");
  }
  fs::path KeyFile() const { return folders.Persistent / "plugin" / "token.key"; }

private:
  pid_t _bus = -1;
  pid_t _keyring = -1;
  GDBusConnection* _connection = nullptr;
  std::optional<std::string> _previousAddress;
  std::vector<std::string> _environment;
  std::unique_ptr<SecretServiceKeyring> _keyringOfRun;
};

TEST_F(SessionKeyringTest, TheKeyIsKeptInAnUnlockedKeyringAndALockedOneLosesNoSession) {
  {
    const auto plugin = Start();
    WriteToken(*plugin, "kept session");
  }
  EXPECT_FALSE(fs::exists(KeyFile()));
  EXPECT_TRUE(TestLog::Contains("The session token's key is kept in the session's keyring"));
  EXPECT_EQ(ReadToken(*Start()), "kept session") << "a second start stays logged in";
  const std::string stored = StoredToken();

  // Locked: nothing prompts, the kept session is not opened in this run, and a login of this run replaces nothing.
  LockKeyring();
  {
    const auto plugin = Start();
    EXPECT_EQ(ReadToken(*plugin), "");
    WriteToken(*plugin, "session of this run");
    EXPECT_EQ(ReadToken(*plugin), "session of this run");
  }
  EXPECT_TRUE(TestLog::Contains("The keyring is locked or did not answer"));
  EXPECT_FALSE(fs::exists(KeyFile()));
  EXPECT_EQ(StoredToken(), stored);

  // Unlocked at the next login, the player is still logged in.
  RestartKeyring();
  EXPECT_EQ(ReadToken(*Start()), "kept session");
  EXPECT_FALSE(fs::exists(KeyFile()));
}

TEST_F(SessionKeyringTest, AKeyringThatCannotKeepTheKeyCountsAsNoneAndTheKeyFileIsUsed) {
  // The keyring runs, unlocked, but can no longer write what it holds to its disk.
  const fs::path keyrings = folder.Path() / "home" / "data" / "keyrings";
  ASSERT_TRUE(fs::exists(keyrings));
  fs::rename(keyrings, folder.Path() / "home" / "data" / "gone");
  fs::create_directories(keyrings.parent_path());
  std::ofstream(keyrings) << "not a folder";
  {
    const auto plugin = Start();
    WriteToken(*plugin, "kept session");
  }
  EXPECT_TRUE(fs::exists(KeyFile()));
  EXPECT_EQ(ReadToken(*Start()), "kept session") << "a second start stays logged in";
}

}  // namespace
}  // namespace vorlix
