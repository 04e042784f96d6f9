/*
 * Drives the multi-use dialog as a player would, with clicks, the back key, typing and keyboard
 * focus. Each test opens dialogs whose callbacks leave notes in `calls`, lets the shell settle,
 * acts, and then compares the whole list. Order and number both matter in that list, so an answer
 * given twice fails just as a missing one does. Notes add up within a test, which is why later
 * checks repeat the earlier entries.
 */
#include "ostrel/screen_shell/tests/ShellTest.h"
#include "ostrel/screens/IReconnectDialogService.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using DialogTest = ShellTest;

// The popup asset behind the dialogs in these tests, the reconnect dialog included. It matches the
// installer's default for MultiUsePopup.
constexpr const char* Dialog = "Canvas_UI_MultiusePopup";

TEST_F(DialogTest, AMessageClosesOnceHoweverOftenItsButtonIsTapped) {
  Popups().ShowMessageDialog("Out of chips", "You need 20,000 chips to sit down at this table.", "OK", Note("closed"),
                             Note("shown"));
  Settle();
  Snapshot("dialog-message");
  EXPECT_THAT(Texts(Dialog), ElementsAre("Out of chips", "You need 20,000 chips to sit down at this table.", "OK"));
  Click("OK");
  // The second tap falls while the dialog is closing and must count for nothing. "closed" is still
  // absent after both taps, since that callback waits until the dialog has settled.
  Click("OK");
  EXPECT_THAT(calls, ElementsAre("shown"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("shown", "closed"));
  EXPECT_FALSE(Shows(Dialog) || Shows("DarkOverlay") || Model().ModalState());
  // A superset check lets other sounds play besides these two.
  EXPECT_THAT(audio.played, testing::IsSupersetOf({"ui_popup", "ui_click"}));
}

TEST_F(DialogTest, TheBackKeyAnswersNo) {
  auto& reconnect = scene->Services().Get<IReconnectDialogService>();
  reconnect.ShowReconnectDialog(Note("retry"), Note("cancel"));
  Settle();
  Snapshot("dialog-yes-no");
  PressBack();
  // A second press during the closing must not add another "cancel".
  PressBack();
  WaitUntilGone(Dialog);
  reconnect.ShowReconnectDialog(Note("retry"), Note("cancel"));
  Click("INT_ButtonGreen/Retry");
  // Nothing settles between the click and this check, so the retry answer must have arrived by the
  // time Click returns.
  EXPECT_THAT(calls, ElementsAre("cancel", "retry"));
}

// Each round presses the back key before it chooses. Had the key answered or closed the dialog,
// the click would find no button or the list would hold an extra note. "Later" gives "1", "Rate
// us" gives "green" and "Never" gives "2".
TEST_F(DialogTest, ThreeOptionsIgnoreTheBackKey) {
  for (const char* choice : {"Later", "Rate us", "Never"}) {
    Popups().ShowThreeOptionsDialog("Enjoying the game?",
                                    "A kind word helps other players find their way to the table.", "Later", "Rate us",
                                    "Never", Note("1"), Note("green"), Note("2"));
    Settle();
    Snapshot("dialog-three-options");
    PressBack();
    Settle();
    Click(choice);
    WaitUntilGone(Dialog);
  }
  EXPECT_THAT(calls, ElementsAre("1", "green", "2"));
}

TEST_F(DialogTest, AContainerTakesItsContentAndGoesWithIt) {
  const ObjectRef content = scene->Instantiate("PrizeContent");
  Popups().ShowContainerDialog("A gift for you", "Here are 25 gold, with the compliments of the house.", "Collect",
                               content, Note("closed"), Note("green"));
  Settle();
  Snapshot("dialog-container");
  // The content was created on its own, so finding it under the container shows that the dialog
  // has taken it in.
  EXPECT_TRUE(Shows("INT_GameObjectContainer/PrizeContent") && CanClick("CloseButton"));
  PressBack();
  Settle();
  // The back key acts as closing does, not as the green button, so "green" is missing.
  EXPECT_THAT(calls, ElementsAre("closed"));
  // The reference turns false once its object is gone: the dialog destroyed the content along with
  // itself.
  EXPECT_FALSE(content);
}

// The same text is typed in both rounds. Redeem gives "confirm", then "WELCOME", then "closed";
// Cancel gives "cancel" and "closed", without the text.
TEST_F(DialogTest, AnInputIsHandedOverOnlyWhenConfirmed) {
  for (const char* button : {"Redeem", "Cancel"}) {
    Popups().ShowInputDialog(
        "Gift code", "", "Type your code", "Redeem", "Cancel", nullptr, Note("confirm"), Note("cancel"),
        [this](const std::string& typed) { calls.push_back(typed); }, {}, Note("closed"));
    Settle();
    Snapshot("dialog-input");
    Type("INT_InputField", "WELCOME");
    Click(button);
    WaitUntilGone(Dialog);
  }
  EXPECT_THAT(calls, ElementsAre("confirm", "WELCOME", "closed", "cancel", "closed"));
}

// The points are fractions of the button's size, so the press lands half a percent from its right
// edge and the release a little further in and down. It must still count as one click.
TEST_F(DialogTest, APressNearTheEdgeOfAButtonClicksItThoughTheHandSlipsALittle) {
  Popups().ShowMessageDialog("Level up!", "", "AWESOME!", Note("closed"));
  Settle();
  // The button shrinks a little under the press, away from a pointer at its very edge.
  Drag(Get<QQuickItem>("INT_ButtonGreen"), {{0.995, 0.5}, {0.993, 0.52}});
  Settle();
  EXPECT_THAT(calls, ElementsAre("closed"));
}

// The keys of a desktop

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndOnlyThatOfTheDialogOnTop) {
  // The note lies beneath the question so that a stray Enter has something to reach.
  Popups().ShowModalScreen("NotePopup");
  Popups().ShowYesNoDialog("Leave the table?", "", "YES", "NO", Note("yes"), Note("no"));
  Settle();
  PressKey(Qt::Key_Return);
  Settle();
  EXPECT_THAT(calls, ElementsAre("yes"));
  // The note beneath has no default button: Enter leaves it be.
  PressKey(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(Shows("NotePopup"));

  Popups().ShowMessageDialog("Gift redeemed!", "", "OK", Note("closed"));
  // This dialog is stacked over the one before it, so it has to be answered first.
  Popups().ShowMessageDialog("On top", "", "Fine", Note("on top"));
  Settle();
  // The second press, as the first dialog closes, is lost, as a second click would be.
  PressKey(Qt::Key_Enter);
  PressKey(Qt::Key_Enter);
  Settle();
  EXPECT_TRUE(Shows("Gift redeemed!"));
  PressKey(Qt::Key_Enter);
  Settle();
  // Three presses give two answers here, "on top" and then "closed". Both Return and the keypad's
  // Enter are used in this test, as Qt reports them as different keys.
  EXPECT_THAT(calls, ElementsAre("yes", "on top", "closed"));
}

// The first Tab focuses the first small button and the third focuses the second small one. A
// fourth goes round to the start, and Backtab returns to the second small button, which Space then
// presses for "2".
TEST_F(DialogTest, TabMovesAVisibleFocusThroughTheButtonsAndSpacePressesIt) {
  Popups().ShowThreeOptionsDialog("Enjoying the game?", "", "Later", "Rate us", "Never", Note("1"), Note("green"),
                                  Note("2"));
  Settle();
  const auto focused = [&](const char* name) -> bool { return Get<Button>(name).focused; };
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(focused("INT_ButtonBlueSmall_1"));
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(focused("INT_ButtonBlueSmall_2") && !focused("INT_ButtonGreen") && !focused("INT_ButtonBlueSmall_1"));
  Snapshot("dialog-focus");
  // Round again, and back.
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Backtab);
  EXPECT_TRUE(focused("INT_ButtonBlueSmall_2"));
  PressKey(Qt::Key_Space);
  Settle();
  EXPECT_THAT(calls, ElementsAre("2"));

  // What has the focus is what Enter presses.
  Popups().ShowYesNoDialog("Leave the table?", "", "YES", "NO", Note("yes"), Note("no"));
  Settle();
  // One Tab puts the focus on NO, so Enter now answers "no", though without a focus it pressed YES
  // in the test above.
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Return);
  Settle();
  EXPECT_THAT(calls, ElementsAre("2", "no"));
}

TEST_F(DialogTest, TheFieldKeepsSpaceAndEnterConfirmsWhatWasTyped) {
  Popups().ShowInputDialog(
      "Gift code", "", "Type your code", "Redeem", "Cancel", nullptr, Note("confirm"), Note("cancel"),
      [this](const std::string& typed) { calls.push_back(typed); }, {}, Note("closed"));
  Settle();
  Type("INT_InputField", "HAPPY");
  // Space goes into the text instead of pressing a button, and Y without Shift adds a small
  // letter, so "HAPPY" becomes "HAPPY y".
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Y);
  PressKey(Qt::Key_Return);
  // The first Return has already confirmed, so this one must not confirm again.
  PressKey(Qt::Key_Return);
  WaitUntilGone(Dialog);
  EXPECT_THAT(calls, ElementsAre("confirm", "HAPPY y", "closed"));

  // Tab leaves the field for the buttons.
  Popups().ShowInputDialog("Gift code", "", "", "Redeem", "Cancel", nullptr, Note("confirm"), Note("cancel"), {});
  Settle();
  PressKey(Qt::Key_Tab);
  // The second Tab reaches the button that answers "cancel", and Space presses it, since the focus
  // is no longer in the field.
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(*Get<Button>("INT_ButtonBlue").focused);
  PressKey(Qt::Key_Space);
  WaitUntilGone(Dialog);
  EXPECT_THAT(calls, ElementsAre("confirm", "HAPPY y", "closed", "cancel"));
}

}  // namespace
}  // namespace vorlix
