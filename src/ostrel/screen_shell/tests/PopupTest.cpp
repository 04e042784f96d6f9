/*
 * Checks how popups, the dark overlay, the spinner and screen changes share one shell. Popups may
 * open at once, wait in a queue, or be unasked, in which case they give way while a hold from
 * HoldUnasked lasts. Whether a test settles between two calls matters: without it, the earlier
 * popup is still on its way when the next call comes. The tests look at what is visible and
 * clickable, at the modal state, and at the order of the notes in `calls`.
 */
#include "ostrel/screen_shell/tests/ShellTest.h"
#include "ostrel/screens/SortingOrder.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using PopupTest = ShellTest;

TEST_F(PopupTest, OnlyTheTopOfAStackTakesClicksAndTheBackKey) {
  Popups().ShowModalScreen("NotePopup");
  Settle();
  Popups().ShowMessageDialog("First", "", "One");
  Settle();
  Popups().ShowMessageDialog("Second", "", "Two");
  Settle();
  // Both lower popups are still there, but covered: neither the first dialog's button nor the
  // note's can be clicked.
  EXPECT_FALSE(CanClick("One") || CanClick("NotePopup/CloseButton"));
  // One overlay serves the whole stack and moves with its top. Here it lies above the base order
  // of the dialogs, and once both have closed it drops to just beneath the note.
  EXPECT_EQ(Get("DarkOverlay").z(), SortingOrder::MultiUsePopup + 1);

  PressBack();
  Settle();
  EXPECT_TRUE(Shows("First") && !Shows("Second"));
  Click("One");
  Settle();
  EXPECT_EQ(Get("DarkOverlay").z(), SortingOrder::Popup - 1);
  Click("NotePopup/CloseButton");
  Settle();
  EXPECT_FALSE(Shows("DarkOverlay") || Model().ModalState());
}

// The answer opens the note while the dialog is still closing. The overlay must settle beneath the
// new popup and not stay where the dialog had it, or the note's button could not be clicked.
TEST_F(PopupTest, APopupOpenedFromAClosingDialogIsNotLeftUnderTheOverlay) {
  Popups().ShowYesNoDialog("Read it?", "", "Yes", "No", [this] { Popups().ShowModalScreen("NotePopup"); });
  Click("Yes");
  Settle();
  EXPECT_TRUE(CanClick("NotePopup/CloseButton"));
}

TEST_F(PopupTest, QueuedPopupsWaitTheirTurnsUnderOneModalState) {
  std::vector<bool> states;
  const Subscription changes = Model().ModalStateChanged.Subscribe([&](bool modal) { states.push_back(modal); });
  // Not queued, so it opens straight away, and the two queued popups below must wait for it to
  // close.
  Popups().ShowMessageDialog("At once", "");
  Popups().ShowModalScreen("NotePopup", true, {}, Note("note"));
  Popups().ShowContainerDialog("Last", "", "Done", nullptr, {}, {}, true, Note("last"));
  Settle();
  EXPECT_TRUE(calls.empty() && Model().AreModalScreensWaiting());

  Click("OK");
  Settle();
  EXPECT_THAT(calls, ElementsAre("note"));
  EXPECT_EQ(Model().CurrentQueuedPopupId(), "NotePopup");
  Click("CloseButton");
  Click("Done");
  Settle();
  // Three popups came and went, yet listeners heard one true and one false. A false between two of
  // them would show that the modal state lapsed as the queue moved on.
  EXPECT_THAT(states, ElementsAre(true, false));
  EXPECT_EQ(Model().CurrentQueuedPopupId(), "");
}

TEST_F(PopupTest, ANewScreenClosesWhatIsShownAndQueuedButNotWhatIsComing) {
  Popups().ShowModalScreen("NotePopup", true);
  Popups().ShowModalScreen("NotePopup", true, {}, Note("queued"));
  Popups().ShowMessageDialog("Shown", "", "OK", Note("closed"));
  Settle();
  // No settling follows, so this dialog is still on its way when the new screen is asked for, and
  // it survives the change.
  Popups().ShowMessageDialog("Coming", "");
  Screens().ShowScreen("LobbyScreen");
  Settle();
  // The open dialog is closed with its callback, while the second queued note is dropped without
  // its "queued" callback ever running.
  EXPECT_THAT(calls, ElementsAre("closed"));
  EXPECT_TRUE(Shows("Coming") && Model().ModalState() && !Shows("NotePopup"));
}

TEST_F(PopupTest, TheSpinnerHoldsOneLayerAndNeverTakesAPopups) {
  Screens().ShowSpinner("Too late");
  // Hidden before it could appear, the spinner must not turn up afterwards.
  Screens().HideSpinner();
  Settle();
  EXPECT_FALSE(Shows("LoadingSpinner") || Shows("DarkOverlay"));

  Screens().ShowSpinner("Finding you a table");
  Screens().ShowSpinner("Ignored");
  Settle();
  Snapshot("spinner");
  EXPECT_EQ(TextOf("LoadingSpinner"), "Finding you a table");
  // Spinners are not counted: one hide ends two shows. The overlay must be gone at once, as
  // nothing settles before the check.
  Screens().HideSpinner();
  EXPECT_FALSE(Shows("DarkOverlay"));

  Popups().ShowModalScreen("NotePopup");
  Settle();
  // No spinner is up here, so the hide must leave the note's overlay alone. Code that hides the
  // spinner as part of its cleaning up, whether or not it showed one, relies on this.
  Screens().HideSpinner();
  EXPECT_TRUE(Shows("DarkOverlay"));
}

TEST_F(PopupTest, APopupThatCannotBeShownLeavesTheGamePlayable) {
  EXPECT_THROW(Popups().ShowModalScreen("Missing"), AssetError);
  EXPECT_THROW(Screens().ShowScreen("Missing"), AssetError);
  // A failed load must give back the input and leave no spinner, or the player could do nothing
  // more.
  EXPECT_TRUE(stage.IsInputEnabled() && !Model().SpinnerActive());

  TestLog::ExpectFault("any_cast");
  // The number 42 is not the parameter type the dialog expects, so showing it fails with the
  // logged fault. The queue has to drop it and go on to the note behind it.
  Popups().ShowModalScreen("Canvas_UI_MultiusePopup", true, 42);
  Popups().ShowModalScreen("NotePopup", true);
  Click("NotePopup/CloseButton");
  Settle();
  EXPECT_FALSE(Model().ModalState() || Shows("Canvas_UI_MultiusePopup"));
}

// What the game opens of itself

TEST_F(PopupTest, UnaskedPopupsWaitOutAHoldWhileThoseThePlayerAsksForPass) {
  Popups().ShowUnaskedModalScreen("NotePopup", {}, Note("unasked"));
  Settle();
  ASSERT_THAT(calls, ElementsAre("unasked"));

  // Open when the hold begins, it gives way as it stands, and another waits behind it.
  std::optional<Subscription> hold = Popups().HoldUnasked();
  Popups().ShowYesNoDialog("Top up?", "", "Yes", "No", Note("yes"), {}, Note("asked later"), {.Unasked = true});
  Settle();
  // While held, unasked popups count neither as modal nor as waiting, so the rest of the game sees
  // nothing open.
  EXPECT_FALSE(Shows("NotePopup") || Shows("Top up?") || Model().ModalState() || Model().AreModalScreensWaiting());
  Popups().ShowModalScreen("NotePopup", true, {}, Note("asked"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("unasked", "asked"));
  Click("CloseButton");
  Settle();
  EXPECT_FALSE(Shows("NotePopup") || Model().ModalState());

  // The one that gave way comes back first, as it was, and closes as ever.
  hold.reset();
  Settle();
  EXPECT_TRUE(Shows("NotePopup") && Model().ModalState());
  EXPECT_FALSE(Shows("Top up?"));
  Click("CloseButton");
  Settle();
  EXPECT_FALSE(Shows("NotePopup"));
  // "unasked" still stands once: the note that came back was the same one, and its shown callback
  // did not run a second time. The question's callback runs only after the note has closed.
  EXPECT_THAT(calls, ElementsAre("unasked", "asked", "asked later"));
  Click("Yes");
  Settle();
  EXPECT_THAT(calls, ElementsAre("unasked", "asked", "asked later", "yes"));
  EXPECT_FALSE(Model().ModalState());
}

TEST_F(PopupTest, AnUnaskedPopupMadeAsAHoldBeginsGivesWayAtOnceAndANewScreenTakesItAway) {
  Popups().ShowUnaskedModalScreen("NotePopup");
  {
    // Begun before the note has settled, the hold must catch a popup that is still on its way. It
    // ends with this block, and the note then appears.
    const Subscription hold = Popups().HoldUnasked();
    Settle();
    EXPECT_FALSE(Shows("NotePopup") || Model().ModalState());
  }
  Settle();
  Click("CloseButton");
  Settle();
  EXPECT_FALSE(Shows("NotePopup"));

  Popups().ShowUnaskedModalScreen("NotePopup");
  Settle();
  std::optional<Subscription> hold = Popups().HoldUnasked();
  Popups().ShowUnaskedModalScreen("NotePopup", {}, Note("queued"));
  // The hold now covers one note that gave way and one that is queued. The new screen takes both
  // away, so ending the hold brings nothing back and "queued" is never noted.
  Screens().ShowScreen("LobbyScreen");
  Settle();
  hold.reset();
  Settle();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Shows("NotePopup") || Model().ModalState());
}

TEST_F(PopupTest, AHeldPopupWaitsForWhatThePlayerOpenedAndIsNeverOverIt) {
  Popups().ShowUnaskedModalScreen("NotePopup");
  Settle();

  // The hold ends while the player's question is on its way, or once it is open: the note that gave way waits.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "on its way");
    std::optional<Subscription> hold = Popups().HoldUnasked();
    Settle();
    ASSERT_FALSE(Shows("NotePopup"));
    Popups().ShowYesNoDialog("Leave the table?", "", "YES", "NO", Note("yes"), Note("no"));
    // With `open` false the hold ends before the question has settled; with `open` true the
    // question can already be clicked. Either way the note must stay away until NO is clicked.
    if (open) {
      Settle();
      ASSERT_TRUE(CanClick("NO"));
    }
    hold.reset();
    Settle();
    EXPECT_FALSE(Shows("NotePopup"));
    EXPECT_TRUE(CanClick("NO"));
    Click("NO");
    Settle();
    // The note is back and stays open, so the next round starts from the same state as the first.
    EXPECT_TRUE(CanClick("NotePopup/CloseButton"));
  }
  Click("NotePopup/CloseButton");
  Settle();
  calls.clear();

  // Nor does a new one open over the player's: asked for as the player's is on its way, or held while it is open.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "on its way");
    Popups().ShowMessageDialog("Gift redeemed!", "", "OK");
    // Left empty in the first round, where the unasked note is asked for while the message is on
    // its way, so the reset below does nothing. In the second round the hold begins with the
    // message open and ends after the note was asked for.
    std::optional<Subscription> hold;
    if (open) {
      Settle();
      hold = Popups().HoldUnasked();
    }
    Popups().ShowUnaskedModalScreen("NotePopup", {}, Note("unasked"));
    Settle();
    hold.reset();
    Settle();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(CanClick("OK"));
    Click("OK");
    Settle();
    EXPECT_THAT(calls, ElementsAre("unasked"));
    Click("NotePopup/CloseButton");
    Settle();
    calls.clear();
  }
}

// The note is already closing when the hold makes it give way. Ending the hold must not bring it
// back as it does a popup that was open.
TEST_F(PopupTest, APopupThatGivesWayAsItClosesIsGoneWhenTheHoldEnds) {
  Popups().ShowUnaskedModalScreen("NotePopup", {}, {});
  Settle();
  Click("NotePopup/CloseButton");
  std::optional<Subscription> hold = Popups().HoldUnasked();
  Settle();
  hold.reset();
  // Not even for the rest of its closing.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    ASSERT_FALSE(Shows("NotePopup")) << frame;
  }
  EXPECT_FALSE(Shows("NotePopup") || Model().ModalState());
}

// By default the back key answers no, as the reconnect dialog shows. With this option it gives the
// first answer instead, here "stay", which suits a question whose yes is the harmless choice.
TEST_F(PopupTest, TheBackKeyAnswersYesWhereTheDialogSaysSo) {
  Popups().ShowYesNoDialog("Done?", "", "Stay", "Quit", Note("stay"), Note("quit"), {}, {.BackKeyAnswersYes = true});
  Settle();
  PressBack();
  Settle();
  EXPECT_THAT(calls, ElementsAre("stay"));
}

}  // namespace
}  // namespace vorlix
