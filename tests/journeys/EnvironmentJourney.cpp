// What the game leaves on disk, and what it makes of a disk that has been damaged between two sessions.
#include <fmt/format.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> found;
  if (!fs::exists(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) found.push_back(entry.path());
  }
  return found;
}

/// Keeps the file's size and turns its bytes to noise, as a disk error or a half-finished copy would.
void Damage(const fs::path& file) {
  std::string bytes = files::Read(file).value();
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 131 + 7);
  files::Write(file, bytes);
}

class EnvironmentJourney : public GameTest {
protected:
  fs::path GameFolder() const { return folder.Path() / "game"; }

  void BuyChips() {
    Click("ShopButton");
    Click("ChipsTab");
    Click("$0.99");
    Click("PaymentPay");
    WaitFor("Reloaded!");
    Click("OK");
    WaitUntilGone("ShopScreen");
  }

  /// The session tokens that the game has signed its requests with.
  std::set<std::string> SessionTokens() const {
    std::set<std::string> tokens;
    for (const HttpRequest& request : Requests("")) {
      const auto header = std::ranges::find(request.Headers, "Authorization", &HttpHeaders::value_type::first);
      if (header == request.Headers.end()) continue;
      const std::size_t start = header->second.find("session|");
      if (start == std::string::npos) continue;
      const std::size_t from = start + std::string_view("session|").size();
      tokens.insert(header->second.substr(from, header->second.find('|', from) - from));
    }
    return tokens;
  }
};

TEST_F(EnvironmentJourney, NoLogOrFileButTheProtectedStoreHoldsASessionToken) {
  ReachDashboard();
  BuyChips();
  Quit();
  ReachDashboard();
  Quit();

  const std::set<std::string> tokens = SessionTokens();
  ASSERT_FALSE(tokens.empty());
  for (const std::string& token : tokens) {
    SCOPED_TRACE(token);
    for (const TestLog::Line& line : TestLog::Lines()) EXPECT_FALSE(text::Contains(line.Text, token)) << line.Text;
    for (const fs::path& file : FilesBelow(folder.Path())) {
      const std::string bytes = files::Read(file).value_or("");
      EXPECT_FALSE(text::Contains(bytes, token)) << file;
      EXPECT_FALSE(text::Contains(bytes, crypto::ToBase64(token))) << file;
    }
  }
}

/// A part of the game's files, damaged while the game was not running.
struct DamagedPart {
  std::string Name;
  std::function<std::vector<fs::path>(const fs::path& gameFolder)> Files;
};

TEST_F(EnvironmentJourney, DamagedFilesAreRecoveredFromWithoutLosingThePlayerOrAnyOtherFile) {
  const std::vector<DamagedPart> parts{
      {"bundle cache", [](const fs::path& game) { return FilesBelow(game / "cache" / "bundles"); }},
      {"preferences",
       [](const fs::path& game) {
         std::vector<fs::path> found;
         std::ranges::copy_if(FilesBelow(game), std::back_inserter(found),
                              [](const fs::path& file) { return file.extension() == ".json"; });
         return found;
       }},
  };
  for (const DamagedPart& part : parts) {
    SCOPED_TRACE(part.Name);
    ReachDashboard();
    const std::string player = UserId();
    Quit();

    const std::vector<fs::path> damaged = part.Files(GameFolder());
    ASSERT_FALSE(damaged.empty()) << "Nothing to damage in " << GameFolder();
    std::map<fs::path, std::string> untouched;
    for (const fs::path& file : FilesBelow(GameFolder())) {
      if (std::ranges::find(damaged, file) == damaged.end()) untouched[file] = files::Read(file).value_or("");
    }
    for (const fs::path& file : damaged) Damage(file);

    ReachDashboard();
    WaitForShownBalance("chip");
    // A guest signs in again by the device's id, which is kept apart from the preferences.
    EXPECT_EQ(UserId(), player);
    Quit();
    // Other files may have changed since, but none has gone.
    for (const auto& [file, bytes] : untouched) EXPECT_TRUE(fs::exists(file)) << file;
  }
}

TEST_F(EnvironmentJourney, ADamagedSandboxStoreIsNamedAndKept) {
  ReachDashboard();
  Quit();
  StopSandbox();
  const fs::path store = sandboxOptions.DataFolder / "backend.sqlite";
  Damage(store);
  const std::string damaged = files::Read(store).value();

  try {
    StartSandbox();
    ADD_FAILURE() << "The sandbox started on a damaged store";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(store.string()));
  }
  EXPECT_EQ(files::Read(store), damaged);
}

}  // namespace
}  // namespace vorlix
