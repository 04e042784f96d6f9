/*
 * Exercises the storage layer against real files in the fixture's folder, along with the command
 * line and console output that programs build on it. Failures are checked by the exception type
 * and by what the message names or leaves out. The last test runs a small program and compares
 * what reaches stderr.
 */
#include <nlohmann/json.hpp>

#include "platform/storage/CommandLine.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using StorageTest = PlatformTest;

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARestart) {
  const auto file = folder.Path() / "kept.json";
  {
    // The inner scope stands for the first run: its end destroys the store, and that alone writes
    // the file.
    Preferences first(file);
    first.SetInt("drops", 3);
    // A whole number on purpose: it must come back as a float, not as an int.
    first.SetFloat("volume", 1);
    first.SetString("name", "Zoë");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
  }
  const Preferences second(file);
  EXPECT_EQ(second.GetInt("drops"), 3);
  EXPECT_EQ(second.GetFloat("volume"), 1);
  EXPECT_EQ(second.GetString("name"), "Zoë");
  // A string read as an int gives the fallback; -1 tells it apart from the default 0.
  EXPECT_EQ(second.GetInt("name", -1), -1);
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  const auto file = folder.Path() / "damaged.json";
  // Cut off in the middle of a key, as an incomplete write would leave it.
  files::Write(file, R"({"drops": 3, "na)");
  // The temporary store has no changes, so its destructor writes no new file.
  EXPECT_FALSE(Preferences(file).HasKey("drops"));
  EXPECT_EQ(files::Read(file.string() + ".damaged"), R"({"drops": 3, "na)");
  EXPECT_TRUE(TestLog::Contains("could not be read"));
}

TEST_F(StorageTest, APrivateFileIsTheOwnersAloneAndAFailedWriteIsLoud) {
  const auto file = folder.Path() / "deep" / "secret";
  files::Write(file, "key", files::Access::OwnerOnly);
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
  // A regular file stands where a folder is needed, so this fails whatever the user's permissions
  // are.
  EXPECT_THROW(files::Write(file / "below", "x"), std::system_error);
  EXPECT_THROW(DataFolders::Open(file / "below", ""), std::system_error);
}

TEST_F(StorageTest, OnlyAPlainNameMayBecomeAPath) {
  EXPECT_TRUE(files::IsPlainName("avatar_01.v2"));
  // The percent sign is refused as a character, so an encoded slash needs no decoding; the last
  // name is plain but for its final newline.
  for (const char* name : {"", "..", ".hidden", "a/b", "a\\b", "a%2Fb", "a\n"})
    EXPECT_FALSE(files::IsPlainName(name)) << name;
}

TEST_F(StorageTest, SettingsLayerAndNameTheirMistakes) {
  const Settings merged = Settings(Json::parse(R"({"server": {"host": "a", "port": 1}})"))
                              .With(Settings(Json::parse(R"({"server": {"port": "many"}})")));
  // Only the port was overridden, so the host beside it survives the merge.
  EXPECT_EQ(merged.GetString("server.host"), "a");
  EXPECT_TRUE(merged.GetBool("debug.enabled", true));
  // The merge accepts the text "many" for the port; the mistake shows only when the port is read
  // as a number.
  EXPECT_THAT([&] { merged.GetInt("server.port"); }, ThrowsMessage<UsageError>(HasSubstr("\"server.port\"")));

  // The string never closes, so parsing fails within the secret itself, where a quoting message
  // would reveal it.
  files::Write(folder.Path() / "settings.json", R"({"secret": "hunter2)");
  EXPECT_THAT([&] { Settings::Load(folder.Path() / "settings.json"); },
              ThrowsMessage<UsageError>(testing::Not(HasSubstr("hunter2"))));
}

TEST_F(StorageTest, ABadOptionIsNamed) {
  const auto port = [](std::vector<const char*> arguments) {
    return CommandLine({{"--port", "N", ""}, {"--fast", "", ""}}, arguments).Number("--port", 0, 65535);
  };
  // "--fast" must take no value, or it would swallow "--port" and leave 80 stray.
  EXPECT_EQ(port({"--fast", "--port", "80"}), 80);
  // An option not given is no mistake and yields no number.
  EXPECT_EQ(port({}), std::nullopt);
  EXPECT_THAT([&] { port({"--prot"}); }, ThrowsMessage<UsageError>(HasSubstr("--prot")));
  EXPECT_THAT([&] { port({"--port"}); }, ThrowsMessage<UsageError>(HasSubstr("--port")));
  EXPECT_THAT([&] { port({"--port", "70000"}); }, ThrowsMessage<UsageError>(HasSubstr("70000")));
}

// A quiet program prints only warnings and errors, unless it is asked for every line; a program of the default level
// prints every line and knows no such switch.
TEST_F(StorageTest, AQuietProgramPrintsEveryLineOnlyWhenAskedTo) {
  // Runs a program that logs one line of each level and returns its stderr. The body returns 0, so
  // another status comes from RunProgram itself; it is put before the text, where a failed match
  // shows it.
  const auto printed = [](LogType level, std::vector<const char*> arguments) {
    testing::internal::CaptureStderr();
    const int status = RunProgram({.Name = "quiet", .ConsoleLevel = level}, arguments, [](const CommandLine&) {
      Console::Log("a step went well");
      Console::LogWarning("a step was slow");
      Console::LogError("a step failed");
      return 0;
    });
    std::string text = testing::internal::GetCapturedStderr();
    return status == 0 ? text : "status " + std::to_string(status) + ": " + text;
  };
  // Builds one matcher that needs each line somewhere in the text, in whatever order.
  const auto shows = [](std::vector<std::string_view> lines) {
    std::vector<testing::Matcher<std::string>> each;
    for (const std::string_view line : lines) each.push_back(HasSubstr(std::string(line)));
    return testing::AllOfArray(each);
  };
  // The missing line has to be asserted separately, as finding the other two would not rule it
  // out.
  EXPECT_THAT(printed(LogType::Warning, {}),
              testing::AllOf(shows({"a step was slow", "a step failed"}), testing::Not(HasSubstr("went well"))));
  EXPECT_THAT(printed(LogType::Warning, {"--verbose"}),
              shows({"a step went well", "a step was slow", "a step failed"}));
  EXPECT_THAT(printed(LogType::Log, {}), shows({"a step went well", "a step was slow", "a step failed"}));
  EXPECT_THAT(printed(LogType::Log, {"--verbose"}), HasSubstr("Unknown option --verbose"));
}

}  // namespace
}  // namespace vorlix
