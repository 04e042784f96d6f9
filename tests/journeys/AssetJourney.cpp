// The bundles on the way to the dashboard: what a second start asks for, and a download that stalls.
#include "ostrel/assets/IAssetLoadingService.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using AssetJourney = GameTest;

TEST_F(AssetJourney, ASecondStartFetchesOnlyTheHashFiles) {
  ReachDashboard();
  // The request log carries on across Quit and Launch, so this count marks where the second
  // start's requests begin.
  const std::size_t firstStart = Requests("/assets/").size();
  ASSERT_FALSE(Requests("/Android/coreuiassets.hash").empty());
  // The hash file's path begins with the same text, so a single match would be the hash alone,
  // without its bundle.
  ASSERT_FALSE(Requests("/Android/coreuiassets").size() == 1);

  Quit();
  Launch();
  ReachDashboard();
  const std::vector<HttpRequest> all = Requests("/assets/");
  // Without a new request the loop below would pass without checking anything.
  ASSERT_GT(all.size(), firstStart);
  for (auto request = all.begin() + static_cast<std::ptrdiff_t>(firstStart); request != all.end(); ++request) {
    EXPECT_TRUE(request->Url.ends_with(".hash")) << request->Url;
  }
}

TEST_F(AssetJourney, AStalledCoreBundleCountsDownAndIsFetchedAgain) {
  int stalls = 1;
  network.SetFaults([&](const HttpRequest& request) {
    // The count drops only for the bundle itself, as the .hash address ends differently: the first
    // request stalls, the next goes through.
    return request.Url.ends_with("/coreuiassets") && stalls-- > 0 ? Fault{Fault::Kind::Stall} : Fault{};
  });
  Launch();
  WaitFor("Error downloading assets. Trying again in 5...", 90s);
  Snapshot("bundle-stalled");
  ReachDashboard();
  EXPECT_TRUE(Service<IAssetLoadingService>().BundleIsLoaded("coreuiassets"));
  EXPECT_TRUE(TestLog::Contains("Error: 'Timeout'"));
}

}  // namespace
}  // namespace vorlix
