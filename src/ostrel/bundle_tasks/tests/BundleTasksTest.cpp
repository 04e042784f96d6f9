/*
 * Runs a loading sequence against a bundle file on disk: while the file is missing the download
 * fails, and Publish writes it so that a retry succeeds. The fixture chains the load task with a
 * next step and gives the sequence a way back for aborts. Each of these, and the sequence's end,
 * leaves its name in `calls`, so the tests wait for that list to fill and then compare its order.
 */
#include "ostrel/bundle_tasks/LoadBundleTasks.h"
#include "ostrel/orchestration/DelegateTasks.h"
#include "ostrel/orchestration/TaskSequence.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "platform/bundles/BundleFile.h"
#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

constexpr const char* BundleId = "late_room";

/// A room's loading sequence: the bundle, then the next step; an abort takes the way back.
class BundleTasksTest : public ScreenTest {
protected:
  BundleTasksTest() {
    Start();
    // The sequence is also what CANCEL aborts, so cancelling ends the whole chain and not the load
    // alone.
    load = scene->Services().Create<LoadBundleWithRetryOrCancelTask>(std::string(BundleId),
                                                                     static_cast<IAbortable&>(sequence));
    sequence.AddChain(
        {load, std::make_shared<ExecuteDelegateAbortableTask>(Action([this] { calls.push_back("next"); }), Action())});
    sequence.ExecuteOnAbort(std::make_shared<ExecuteDelegateTask>(Action([this] { calls.push_back("way back"); })));
    completions = sequence.Completed.Subscribe([this](ITask&) { calls.push_back("completed"); });
  }
  // The scene goes while the sequence and the list are still alive. Left to the base class, it
  // would outlive them.
  ~BundleTasksTest() override { scene.reset(); }

  void Publish() {
    files::Write(folders.StreamingAssets / BundleId, BundleFile::Write({{AssetKind::Text, "room.txt", "felt"}}));
  }

  TaskSequence sequence{clock};
  std::shared_ptr<LoadBundleWithRetryOrCancelTask> load;
  std::vector<std::string> calls;
  Subscription completions;
};

TEST_F(BundleTasksTest, AFailedDownloadOffersRetryAndCancel) {
  // Nothing has been published yet, so this download fails.
  sequence.Execute();
  WaitFor("We hit a snag!");
  Run(0.6s);
  Snapshot("dialog-bundle-retry");
  EXPECT_TRUE(Shows("We're experiencing troubles downloading some assets") && Shows("CANCEL"));
  EXPECT_TRUE(TestLog::Contains("LoadBundleWithRetryOrCancelTaskException:late_room"));

  Publish();
  Click("RETRY");
  WaitUntil("the sequence's end", [&] { return !calls.empty(); });
  EXPECT_THAT(calls, ElementsAre("next", "completed"));
  EXPECT_TRUE(Assets().BundleIsLoaded(BundleId));

  // The first run left a reference and a file. Both have to go, or the second run would have no
  // failure to show.
  Assets().UnloadBundle(BundleId);
  std::filesystem::remove(folders.StreamingAssets / BundleId);
  calls.clear();
  // The old dialog has to be gone, or the next wait would be met by it at once.
  WaitUntilGone("We hit a snag!");
  sequence.Execute();
  WaitFor("We hit a snag!");
  Click("CANCEL");
  WaitUntil("the sequence's end", [&] { return !calls.empty(); });
  EXPECT_THAT(calls, ElementsAre("way back", "completed"));
  EXPECT_FALSE(Assets().BundleIsLoaded(BundleId));
}

TEST_F(BundleTasksTest, AnAbortDuringTheDownloadLeavesNoReference) {
  Publish();
  sequence.Execute();
  sequence.Abort();
  // The download is still pending, so the sequence cannot end yet. Once it is over, the load task
  // drops its reference and the way back runs instead of the next step.
  EXPECT_TRUE(calls.empty());
  WaitUntil("the sequence's end", [&] { return !calls.empty(); });
  EXPECT_THAT(calls, ElementsAre("way back", "completed"));
  EXPECT_FALSE(Assets().BundleIsLoaded(BundleId));
  EXPECT_FALSE(Shows("We hit a snag!"));
}

}  // namespace
}  // namespace vorlix
