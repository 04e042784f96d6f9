// The scene checks: the stock yes/no dialog and the login buttons, each in a scene of its own.
#include "app/TestScenes.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/view/MultiusePopUpView.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

/// Loads a scene by name as the game would, once the start-up has handed over to the main scene.
class SceneCheck : public GameTest {
protected:
  // Launches the game itself, so a test that loads a second scene has to call `Quit` in between.
  // The container it returns is that of the current scene once the load has been reported.
  Container& LoadScene(const std::string& name) {
    Launch();
    WaitUntil("the main scene", [&] { return !AppState().empty(); });
    bool loaded = false;
    // Subscribes before asking for the load, so that a scene which loads at once is not missed,
    // and after the main scene is up, because the handler takes whichever scene comes as the one
    // awaited.
    const Subscription loading = game->Scenes().SceneLoaded.Subscribe([&](vorlix::Scene&) { loaded = true; });
    game->Scenes().LoadScene(name);
    WaitUntil("the scene " + name, [&] { return loaded; });
    return Scene()->Services();
  }

  // Looked up afresh at each call, since loading replaces the current scene. The method's name
  // hides the type of the same name inside the class, hence the qualified `vorlix::Scene`.
  vorlix::Scene* Scene() { return game->Scenes().Current(); }
};

// Checks the yes/no dialog by its parts: `ShowYesNoDialog` gathers them once it is open, and each
// test then reads or presses them directly.
class TestGenericPopup : public SceneCheck {
protected:
  static constexpr char TestTitle[] = "TEST TITLE";
  static constexpr char TestDescription[] = "TEST DESCRIPTION";
  static constexpr char YesButtonText[] = "YES BUTTON";
  static constexpr char NoButtonText[] = "NO BUTTON";

  // `Popup` is a `Ref`, which tests false once the popup is destroyed. The others are plain
  // pointers that nothing resets, so they must not be used after the dialog has closed; a part
  // that was not found is null.
  struct Elements {
    Ref<MultiusePopUpView> Popup;
    Label* Title = nullptr;
    Label* Description = nullptr;
    QQuickItem* MiddleObjectContainer = nullptr;
    Button* Blue = nullptr;
    Button* Green = nullptr;
    QQuickItem* Small1 = nullptr;
    QQuickItem* Small2 = nullptr;
    Button* Close = nullptr;
  };

  /// Opens the dialog in a fresh scene, and finds its parts as the player sees them.
  Elements ShowYesNoDialog(Action yes = {}, Action no = {}) {
    Container& container = LoadScene("TestGenericPopup");
    // The dialog is asked for only after its bundle is in, and its parts are looked up a second
    // after that, when it has had time to appear.
    WaitUntil("the dialogs' bundle", [&] { return SceneUiAssetsLoaded(container); });
    Run(1s);
    container.Get<IPopupService>().ShowYesNoDialog(TestTitle, TestDescription, YesButtonText, NoButtonText,
                                                   std::move(yes), std::move(no));
    Run(1s);
    QQuickItem& root = Scene()->Root();
    // Skips inactive items unless told otherwise, so a null result means that the player does not
    // see the part.
    const auto find = [&](const char* name, Search search = Search::ActiveOnly) {
      return FindObject(&root, name, search);
    };
    return {.Popup = Scene()->Find<MultiusePopUpView>(),
            .Title = ComponentIn<Label>(find("INT_Title")),
            .Description = ComponentIn<Label>(find("INT_Paragraph")),
            .MiddleObjectContainer = find("INT_GameObjectContainer"),
            .Blue = ComponentIn<Button>(find("INT_ButtonBlue")),
            .Green = ComponentIn<Button>(find("INT_ButtonGreen")),
            .Small1 = find("INT_ButtonBlueSmall_1"),
            .Small2 = find("INT_ButtonBlueSmall_2"),
            // A yes/no dialog hides its close button: the check presses it from code.
            .Close = ComponentIn<Button>(find("CloseButton", Search::IncludeInactive))};
  }
};

TEST_F(TestGenericPopup, WhenOpened_ShowYesNoDialog_HasCorrectElementsVisibleAndTheyHaveTheCorrectData) {
  const Elements dialog = ShowYesNoDialog();
  Snapshot("scene-check-yes-no");
  ASSERT_TRUE(dialog.Popup);
  EXPECT_EQ(dialog.Popup->Type(), MultiusePopUpType::TwoButtons);
  // Stops the test here if a part is absent, because the lines below dereference all four.
  ASSERT_TRUE(dialog.Title && dialog.Description && dialog.Green && dialog.Blue);
  EXPECT_EQ(dialog.Title->text->toStdString(), TestTitle);
  EXPECT_EQ(dialog.Description->text->toStdString(), TestDescription);
  // Green carries the yes text and blue the no text; the next test relies on the same pairing when
  // it chooses which one to press.
  EXPECT_EQ(dialog.Green->text->toStdString(), YesButtonText);
  EXPECT_EQ(dialog.Blue->text->toStdString(), NoButtonText);
  EXPECT_FALSE(dialog.Small1);
  EXPECT_FALSE(dialog.Small2);
  EXPECT_FALSE(dialog.MiddleObjectContainer);
}

TEST_F(TestGenericPopup, WhenYesOrNoButtonClicked_ShowYesNoDialog_ClosesAndCallsTheRightCallback) {
  for (const bool yesPressed : {true, false}) {
    SCOPED_TRACE(yesPressed ? "yes" : "no");
    // Declared before the dialog and anew in each round: the callbacks hold references to them,
    // and a flag left from the yes round would spoil the no round.
    bool yes = false;
    bool no = false;
    const Elements dialog = ShowYesNoDialog([&] { yes = true; }, [&] { no = true; });
    ASSERT_TRUE(dialog.Green && dialog.Blue);
    (yesPressed ? dialog.Green : dialog.Blue)->Press();
    Run(1s);
    EXPECT_EQ(yes, yesPressed);
    // Exactly one callback may run: with yes pressed, `yes` must be true and `no` still false.
    EXPECT_EQ(no, !yesPressed);
    EXPECT_FALSE(dialog.Popup) << "destroyed";
    Quit();
  }
}

TEST_F(TestGenericPopup, WhenCloseClicked_ShowYesNoDialog_CallsCorrectCallbackAndCloses) {
  const Elements dialog = ShowYesNoDialog();
  ASSERT_TRUE(dialog.Popup && dialog.Close);
  bool closed = false;
  const Subscription listening = dialog.Popup->PopupClosed.Subscribe([&](QQuickItem*) { closed = true; });
  dialog.Close->Press();
  Run(1s);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(dialog.Popup) << "destroyed";
}

class TestLoginUserService : public SceneCheck {
protected:
  /// Presses the button and gives the logged-in user's id.
  std::string LoginWith(const char* buttonName) {
    Container& container = LoadScene("TestLoginScreen");
    Run(1s);
    bool loginFinished = false;
    auto& userService = container.Get<IUserService>();
    // Listens before the press, so that a login which finishes at once still counts.
    const Subscription listening = userService.LoginFinished.Subscribe([&] { loginFinished = true; });
    auto& userModel = container.Get<IUserModel>();
    auto* const button = ComponentIn<Button>(FindObject(&Scene()->Root(), buttonName));
    // The ASSERT macros return without a value and cannot be used in a function that gives a
    // string, so a missing button is recorded here and the next line leaves with an empty id.
    EXPECT_TRUE(button) << buttonName;
    if (!button) return {};
    button->Press();
    Run(0.5s);
    EXPECT_TRUE(loginFinished);
    return userModel.User().Id();
  }
};

TEST_F(TestLoginUserService, TestLoginAsGuest) {
  EXPECT_EQ(LoginWith("INT_GuestButton"), "GuestId");
  Snapshot("scene-check-login");
}

TEST_F(TestLoginUserService, TestLoginAsFb) {
  EXPECT_EQ(LoginWith("INT_FacebookButton"), "facebookId");
}

}  // namespace
}  // namespace vorlix
