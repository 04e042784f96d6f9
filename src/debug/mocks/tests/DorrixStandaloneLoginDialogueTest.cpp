#include <gmock/gmock.h>

#include "debug/mocks/view/DorrixStandaloneLoginDialogue.h"
#include "dorrix/core/DorrixResult.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

class DorrixStandaloneLoginDialogueTest : public SceneTest {
protected:
  /// Opens the dialogue as its owner would, and listens to it.
  void Open() {
    scene->Start();
    dialogue = &scene->Instantiate<DorrixStandaloneLoginDialogue>("DorrixStandaloneLoginScreen");
    _pressed = dialogue->LoginPressed.Subscribe([this](const std::string& user) { logins.push_back(user); });
    Step();
  }

  std::string FieldText() { return Get<InputField>("TestUserNumber").Text(); }

  DorrixStandaloneLoginDialogue* dialogue = nullptr;
  std::vector<std::string> logins;

private:
  Subscription _pressed;
};

TEST_F(DorrixStandaloneLoginDialogueTest, OffersTheStoredNumberAndEveryNumberedUser) {
  Open();
  EXPECT_EQ(FieldText(), "1000");
  EXPECT_TRUE(Shows("Select or write your test user number:"));
  EXPECT_TRUE(Shows("TestUser_1"));
  EXPECT_TRUE(Shows("TestUser_50"));
  EXPECT_FALSE(Shows("TestUser_51"));
  EXPECT_FALSE(Shows("TestUserError"));
  Snapshot("standalone_login");
}

TEST_F(DorrixStandaloneLoginDialogueTest, LoginWithATypedNumberStoresItAndWaitsForTheOwner) {
  Open();
  Type("TestUserNumber", "1234");
  Click("TestUserLogin");
  EXPECT_THAT(logins, ElementsAre("test-user-1234"));
  EXPECT_EQ(
      Preferences(folders.Persistent / "preferences.json").GetString(DorrixStandaloneLoginDialogue::PLAYER_PREFS_KEY),
      "1234");
  EXPECT_FALSE(dialogue->isGuiEnabled);
  EXPECT_FALSE(Get<InputField>("TestUserNumber").interactable);
  EXPECT_FALSE(Get<Button>("TestUserLogin").interactable);
  EXPECT_FALSE(Get<Button>("TestUser_7").interactable);

  // While it waits, neither a number nor the button starts another login.
  Get<Button>("TestUser_7").Press();
  Get<Button>("TestUserLogin").Press();
  EXPECT_THAT(logins, ElementsAre("test-user-1234"));
}

TEST_F(DorrixStandaloneLoginDialogueTest, ANumberButtonLogsInAndIsOfferedNextTime) {
  Open();
  Click("TestUser_12");
  EXPECT_THAT(logins, ElementsAre("test-user-12"));
  dialogue->Remove();
  WaitUntilGone("DorrixStandaloneLogin");

  Open();
  EXPECT_EQ(FieldText(), "12");
}

TEST_F(DorrixStandaloneLoginDialogueTest, AnErrorTakesInputAgainUntilTheNextChoice) {
  Open();
  Click("TestUser_3");
  dialogue->ShowError({.code = 40101, .message = "No such user"});
  Step();
  EXPECT_EQ(TextOf("TestUserError"), "ERROR: 40101 - No such user");
  EXPECT_TRUE(Get<Button>("TestUserLogin").interactable);
  Snapshot("standalone_login_error");

  Click("TestUser_4");
  EXPECT_THAT(logins, ElementsAre("test-user-3", "test-user-4"));
  Step();
  EXPECT_FALSE(Shows("TestUserError"));
}

TEST_F(DorrixStandaloneLoginDialogueTest, RemoveTakesItAway) {
  Open();
  dialogue->Remove();
  WaitUntilGone("DorrixStandaloneLogin");
  EXPECT_FALSE(Shows("TestUserLogin"));
}

}  // namespace
}  // namespace vorlix
