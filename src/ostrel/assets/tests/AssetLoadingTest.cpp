/*
 * Runs the bundle and picture loaders against an in-memory HTTP client, with real files on disk
 * and a frame loop that the tests advance. A test puts bytes into the client, starts a load, lets
 * frames run until a callback arrives, and then checks the callbacks, the requests sent and the
 * files left behind. The disk contents and the client's files outlast a rebuild of the services,
 * which is how a second start of the game is imitated. The picture tests build on the bundle
 * fixture and share its client and folders.
 */
#include "ostrel/assets/internal/AssetLoadingService.h"
#include "ostrel/assets/internal/BundleDownloader.h"
#include "ostrel/assets/internal/ImageLoadingService.h"
#include "platform/bundles/BundleFile.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/Transfer.h"
#include "platform/runtime/Text.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Ids and file names are appended directly, so the trailing slash has to stay.
constexpr const char* Base = "https://cdn.test/1.0/Android/";

/// Serves its files within a few frames of being asked (and reads local ones as any client does), except those it
/// holds: they move only when the test says.
class Delivery final : public IHttpClient {
public:
  explicit Delivery(FrameLoop& loop) : _loop(loop) {}

  // Notes the address before anything else, so a request that later fails or hangs still shows up
  // in the lists.
  Subscription Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress) override {
    asked.push_back(request.Url);
    // The prefix is cut off, so expectations can name plain ids; addresses outside the base appear
    // in `asked` alone.
    if (request.Url.starts_with(Base)) sent.push_back(request.Url.substr(std::string_view(Base).size()));
    return Transfer::Run(_loop, request, std::move(done), std::move(progress), [&](const auto& transfer) {
      // A held address keeps its transfer here and posts no work, so the request hangs until the
      // test calls Advance or Finish on it. A later request for the same address replaces the
      // stored transfer.
      if (held.contains(request.Url)) {
        transfers[request.Url] = transfer;
        return Subscription();
      }
      const auto file = files.find(request.Url);
      // An address without a file is answered with status 404 and an empty body, which the failure
      // tests see as "HTTP 404".
      HttpResponse response = file == files.end() ? HttpResponse{.Status = 404} : HttpResponse{200, file->second};
      // Progress and the answer are posted one after the other, so progress comes first and
      // neither arrives inside Send. The response is captured by value, so a test may change
      // `files` in between.
      _loop.Post([this, transfer, response] {
        transfer->Advance({1, std::ssize(response.Body)});
        _loop.Post([transfer, response] { transfer->Finish(response); });
      });
      return Subscription();
    });
  }

  void Publish(const std::string& bundleId, const std::string& bundle, const std::string& hash) {
    files[Base + bundleId] = bundle;
    files[Base + bundleId + ".hash"] = hash;
  }

  std::map<std::string, std::string> files;
  std::set<std::string> held;
  std::map<std::string, std::shared_ptr<Transfer>> transfers;
  std::vector<std::string> sent;
  /// Every address, local ones too.
  std::vector<std::string> asked;

private:
  FrameLoop& _loop;
};

class FixedAddress final : public IBundleURLProvider {
public:
  std::string GetBundleURL() override { return Base; }
  std::string GetContentBundleURL() override { return Base; }
  std::string GetVersionedContentTypeURL(const std::string& type, const std::string& version) override {
    return Base + type + "/" + version + "/";
  }
};

// The template serves the checks on asset names, and the two texts serve those on extracted files.
const std::string CoreUi = BundleFile::Write({{AssetKind::Template, "LoadingScreen"},
                                              {AssetKind::Text, "strings.txt", "Welcome to the table"},
                                              {AssetKind::Text, "rules.txt", "No limit"}});

class AssetLoadingTest : public SceneTest {
protected:
  AssetLoadingTest() {
    // The bundle and its hash file must be in place before a load, and the tests then replace or
    // erase them.
    delivery.Publish("coreuiassets", CoreUi, "coreuiassets 1\n");
    StartApp();
  }
  // Members of this class are destroyed before those of the base, so without the reset the scene
  // would outlive the service and the instantiator. Here it goes first.
  ~AssetLoadingTest() override { scene.reset(); }

  /// What a new start of the game would have: the files on disk, and nothing in memory.
  void StartApp() {
    // The service refers to the downloader, so it must be gone before emplace destroys the old
    // one.
    service.reset();
    downloader.emplace(60s, 60s, delivery, clock, folders);
    service.emplace(instantiator, *downloader, address, loop, folders, preferences);
    // Requests are counted from this start on; published files and held addresses stay as they
    // were.
    delivery.sent.clear();
  }

  // Success is recorded as "complete" and failure as its error text in one list, so a single
  // comparison shows both which callback ran and how often.
  struct Outcome {
    std::vector<std::string> calls;
    std::vector<float> progress;
  };

  /// Loads and lets the frames run until the load has ended.
  Outcome Load(const std::string& bundleId) {
    Outcome outcome;
    Assets().LoadBundle(
        bundleId, [&] { outcome.calls.push_back("complete"); },
        [&](const std::string& error) { outcome.calls.push_back(error); },
        [&](float fraction) { outcome.progress.push_back(fraction); });
    // The callbacks write into a local by reference, so the load has to end before this returns.
    // Five minutes leaves ample room above the downloader's 60 second limits.
    EXPECT_TRUE(RunUntil([&] { return !outcome.calls.empty(); }, 5min));
    return outcome;
  }

  // Keeps two failures apart: "(none)" means the service knows no such file, "(unreadable)" that
  // it gave a path which cannot be read.
  std::string CachedText(const std::string& name) {
    const auto path = Assets().GetPathToCachedFile(name);
    return path ? files::Read(*path).value_or("(unreadable)") : "(none)";
  }

  IAssetLoadingService& Assets() { return *service; }

  // A version's folder is named by the hex MD5 of the whole hash text, line break included, so
  // "coreuiassets 1" without its "\n" would name another folder.
  fs::path VersionFolder(std::string_view hashText) const {
    return folders.Persistent / crypto::ToHex(crypto::Md5(hashText));
  }

  Delivery delivery{loop};
  FixedAddress address;
  Instantiator instantiator{*scene};
  std::optional<BundleDownloader> downloader;
  std::optional<AssetLoadingService> service;
};

// Goes through three starts: an empty disk, an unchanged hash, and a new hash with a new bundle.
TEST_F(AssetLoadingTest, ASecondStartFetchesOnlyTheHashFileAndANewHashBringsANewVersion) {
  const Outcome first = Load("coreuiassets");
  EXPECT_THAT(first.calls, ElementsAre("complete"));
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash", "coreuiassets"));
  EXPECT_THAT(first.progress, ElementsAre(0.01F, 1.0F));
  EXPECT_EQ(CachedText("strings.txt"), "Welcome to the table");
  // The odd capitals show that asset names are found whatever their case.
  EXPECT_TRUE(Assets().AssetExists("loadingSCREEN"));

  StartApp();
  EXPECT_THAT(Load("coreuiassets").calls, ElementsAre("complete"));
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash"));
  // The bundle was not fetched again, so this text comes from what the first start left on disk.
  EXPECT_EQ(CachedText("rules.txt"), "No limit");

  // Within one run the version is known: a load after an unload asks the network nothing.
  Assets().UnloadBundle("coreuiassets", false);
  EXPECT_THAT(Load("coreuiassets").calls, ElementsAre("complete"));
  // The list was last cleared by StartApp, so the one entry is still the request of the earlier
  // load.
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash"));

  delivery.Publish("coreuiassets", BundleFile::Write({{AssetKind::Text, "strings.txt", "Welcome back"}}),
                   "coreuiassets 2\n");
  StartApp();
  EXPECT_THAT(Load("coreuiassets").calls, ElementsAre("complete"));
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash", "coreuiassets"));
  EXPECT_EQ(CachedText("strings.txt"), "Welcome back");
  // The old version's folder is removed when the new one is extracted, so versions do not pile up.
  EXPECT_FALSE(fs::exists(VersionFolder("coreuiassets 1\n")));
  EXPECT_TRUE(fs::exists(VersionFolder("coreuiassets 2\n")));
}

// With no version to name it, the text folder takes the bundle id instead. Both starts ask for the
// hash file and then the whole bundle again.
TEST_F(AssetLoadingTest, WithoutAHashFileTheBundleStillLoadsButIsNotKept) {
  delivery.files.erase(std::string(Base) + "coreuiassets.hash");
  for (int start = 0; start < 2; ++start) {
    StartApp();
    EXPECT_THAT(Load("coreuiassets").calls, ElementsAre("complete"));
    EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash", "coreuiassets"));
  }
  EXPECT_EQ(CachedText("strings.txt"), "Welcome to the table");
  EXPECT_TRUE(fs::exists(folders.Persistent / "coreuiassets" / "strings.txt"));
}

TEST_F(AssetLoadingTest, ADamagedFailedOrStalledBundleIsAnErrorAndIsNotKept) {
  const std::string url = std::string(Base) + "coreuiassets";
  std::string flipped = CoreUi;
  // One changed bit leaves the length as it was, so a check of the size alone would not notice
  // this damage.
  flipped.back() ^= 1;
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"The bundle is damaged", CoreUi.substr(0, CoreUi.size() - 3)},
      {"The bundle is damaged", flipped},
      {"HTTP 404", std::nullopt},
  };
  for (const auto& [error, body] : cases) {
    if (body)
      delivery.files[url] = *body;
    else
      delivery.files.erase(url);
    StartApp();
    EXPECT_THAT(Load("coreuiassets").calls, ElementsAre(error));
    // A failed load must leave no trace: no loaded bundle, no known asset name and no text file.
    EXPECT_FALSE(Assets().BundleIsLoaded("coreuiassets") || Assets().AssetExists("LoadingScreen"));
    EXPECT_EQ(Assets().GetPathToCachedFile("strings.txt"), std::nullopt);
  }

  // A stall counts from the request until the first progress, and then from the last.
  delivery.files[url] = CoreUi;
  delivery.held.insert(url);
  StartApp();
  std::vector<std::string> calls;
  Assets().LoadBundle("coreuiassets", {}, [&](const std::string& error) { calls.push_back(error); });
  // Five steps of 30 seconds make 150 in all, far over the 60 second limit, yet no gap between two
  // reports reaches it. The 61 silent seconds that follow do. The first `at` also needs the hash
  // request to be over within 30 seconds, as it throws when the bundle has not been asked for.
  for (int step = 1; step <= 5; ++step) {
    Run(30s);
    delivery.transfers.at(url)->Advance({0.1F * static_cast<float>(step), 100});
  }
  EXPECT_TRUE(calls.empty());
  Run(61s);
  EXPECT_THAT(calls, ElementsAre("Timeout"));

  delivery.held.clear();
  StartApp();
  EXPECT_THAT(Load("coreuiassets").calls, ElementsAre("complete"));
  // The bundle is fetched anew, which shows that none of the failed attempts was kept.
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash", "coreuiassets"));
}

TEST_F(AssetLoadingTest, AnInterruptedExtractionIsDoneAgain) {
  const fs::path folder = VersionFolder("coreuiassets 1\n");
  // Imitates a run that stopped while writing: a cut-off text in the ".part" folder, and no
  // finished folder. Extraction has to clear that folder first and rename it once complete.
  files::Write(folder.string() + ".part/strings.txt", "Wel");
  Load("coreuiassets");
  EXPECT_EQ(CachedText("strings.txt"), "Welcome to the table");
  EXPECT_FALSE(fs::exists(folder.string() + ".part"));
}

TEST_F(AssetLoadingTest, NamesFromOutsideCannotLeaveTheirFolders) {
  EXPECT_THAT(Load("../coreuiassets").calls, ElementsAre("Invalid bundle name"));
  std::vector<std::string> errors;
  Assets().LoadContentBundle("../../skins", "1", "green", {},
                             [&](const std::string& error) { errors.push_back(error); });
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  // Both names are refused before a request goes out, not after a failed one.
  EXPECT_TRUE(delivery.sent.empty());

  // A bundle whose text asset would be written outside its folder is damaged.
  std::vector<BundleEntry> escaping{{AssetKind::Text, "../../escaped.txt", "boo"}};
  delivery.Publish("escaping", BundleFile::Write(escaping), "1");
  EXPECT_THAT(Load("escaping").calls, ElementsAre("The bundle is damaged"));
  // From a folder directly below the persistent one, "../../escaped.txt" would land beside the
  // persistent folder, so that is where to look.
  EXPECT_FALSE(fs::exists(folders.Persistent.parent_path() / "escaped.txt"));
}

TEST_F(AssetLoadingTest, RequestsShareOneDownloadAndEachHoldsAReference) {
  const std::string url = std::string(Base) + "coreuiassets";
  delivery.held.insert(url);
  std::vector<std::string> calls;
  std::vector<float> progress;
  Assets().LoadBundle(
      "coreuiassets", [&] { calls.push_back("first"); }, {}, [&](float value) { progress.push_back(value); });
  // Negating the values marks them as this caller's. The expected list has no negative number, so
  // progress goes to the first caller alone.
  Assets().LoadBundle("coreuiassets", {}, {}, [&](float value) { progress.push_back(-value); });
  Assets().DownloadBundle("coreuiassets", [&] { calls.push_back("downloaded"); });
  Assets().UnloadBundle("coreuiassets", false);  // still downloading: ignored
  // Gives the hash request time to finish, so that the bundle's transfer exists for the next line.
  Run(1s);
  delivery.transfers.at(url)->Advance({1, 100});
  delivery.transfers.at(url)->Finish({200, CoreUi});
  Run(1s);
  EXPECT_THAT(calls, ElementsAre("first", "downloaded"));
  EXPECT_THAT(progress, ElementsAre(0.01F, 1.0F));
  EXPECT_THAT(delivery.sent, ElementsAre("coreuiassets.hash", "coreuiassets"));

  // Two references are left: the first load's and the null callback's.
  Assets().LoadBundle("coreuiassets", [&] { calls.push_back("at once"); });
  EXPECT_EQ(calls.back(), "at once");
  for (int reference = 0; reference < 2; ++reference) Assets().UnloadBundle("coreuiassets", false);
  EXPECT_TRUE(Assets().BundleIsLoaded("coreuiassets"));
  Assets().UnloadBundle("coreuiassets", false);
  EXPECT_FALSE(Assets().BundleIsLoaded("coreuiassets"));

  // The name stays known after the unload, but getting the asset throws, just as it does for an
  // unknown name.
  EXPECT_TRUE(Assets().AssetExists("LoadingScreen"));
  EXPECT_THROW(Assets().GetAsset("LoadingScreen"), AssetError);
  EXPECT_THROW(Assets().GetAsset("NoSuchThing"), AssetError);
}

constexpr const char* Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";

class ImageLoadingTest : public AssetLoadingTest {
protected:
  ImageLoadingTest() {
    for (const char* name : {"a", "b", "c"}) delivery.files[Url(name)] = Picture;
    delivery.sent.clear();
  }

  static std::string Url(std::string_view name) {
    // An empty name stays an empty address, so a test can put one into a set.
    return name.empty() ? "" : std::string(Base) + "pictures/" + std::string(name);
  }

  /// The names of the pictures that arrived, with a dash for one that did not.
  std::vector<std::string> Download(std::vector<std::string> names, bool clean = true) {
    std::vector<std::string> urls;
    std::ranges::transform(names, std::back_inserter(urls), Url);
    std::vector<std::string> arrived;
    bool called = false;
    images.DownloadImages(
        urls, "promotions",
        [&](const IImageLoadingService::SpritesByUrl& pictures) {
          // Fails if the set is reported a second time.
          EXPECT_FALSE(std::exchange(called, true));
          for (const auto& [url, picture] : pictures) arrived.push_back(picture ? url.substr(url.rfind('/') + 1) : "-");
        },
        true, clean);
    EXPECT_TRUE(RunUntil([&] { return called; }));
    return arrived;
  }

  fs::path Folder() const { return folders.Persistent / "cache-images" / "promotions"; }

  ImageLoadingService images{delivery, loop, folders};
};

TEST_F(ImageLoadingTest, PicturesAreKeptAndACleanDownloadRenewsASetWithAGap) {
  // Five entries give three pictures and three requests: the repeated "a" is merged and the empty
  // address is left out.
  EXPECT_THAT(Download({"a", "b", "c", "a", ""}), ElementsAre("a", "b", "c"));
  EXPECT_EQ(delivery.sent.size(), 3);
  delivery.sent.clear();
  EXPECT_THAT(Download({"a", "b", "c"}), ElementsAre("a", "b", "c"));
  EXPECT_TRUE(delivery.sent.empty());

  // Which file comes first is unspecified, so the checks count requests and do not name them. With
  // one of three files gone, a plain download fetches that one, while a clean download fetches all
  // three.
  fs::remove(*fs::directory_iterator(Folder()));
  EXPECT_THAT(Download({"a", "b", "c"}, /*clean=*/false), ElementsAre("a", "b", "c"));
  EXPECT_EQ(delivery.sent.size(), 1);
  delivery.sent.clear();
  fs::remove(*fs::directory_iterator(Folder()));
  EXPECT_THAT(Download({"a", "b", "c"}), ElementsAre("a", "b", "c"));
  EXPECT_EQ(delivery.sent.size(), 3);
}

TEST_F(ImageLoadingTest, AFailedPictureEndsTheSetEmptyAndADamagedCopyIsDropped) {
  EXPECT_THAT(Download({"a", "missing"}), ElementsAre("a", "-"));
  EXPECT_TRUE(TestLog::Contains("Failed to download image from url '" + Url("missing") + "'. Error: 'HTTP 404'"));

  // The next download finds this bad copy on disk. It reports no picture and drops the file, and
  // the download after that fetches a good one.
  for (const fs::path& file : fs::directory_iterator(Folder())) files::Write(file, "not a picture");
  EXPECT_THAT(Download({"a"}), ElementsAre("-"));
  // The folder may be gone or just empty. Existence is tested first because is_empty throws for a
  // missing path.
  EXPECT_FALSE(fs::exists(Folder()) && !fs::is_empty(Folder()));
  EXPECT_THAT(Download({"a"}), ElementsAre("a"));
}

TEST_F(ImageLoadingTest, OnlyWebAddressesAreEverAskedFor) {
  const fs::path secret = folders.Persistent / "secret.png";
  // The file holds a valid picture, so a loader that did read it would deliver a sprite and fail
  // the test.
  files::Write(secret, Picture);
  const std::string local = text::PercentEncode(secret.string(), "/");
  for (const std::string& url : std::vector<std::string>{
           "file://" + local, "FILE://" + local, "file:" + local, secret.string(), "qrc:/pictures/a.png",
           "data:image/png;base64,AAAA", "ftp://cdn.test/a.png", "https:cdn.test/a.png", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    delivery.asked.clear();
    // Stays empty until the callback runs, which tells "not called yet" from "called without a
    // picture".
    std::optional<bool> arrived;
    images.DownloadImage(
        url, "userProfileService", [&](const Sprite& picture) { arrived = bool(picture); }, true, true);
    EXPECT_TRUE(RunUntil([&] { return arrived.has_value(); }));
    EXPECT_EQ(arrived, false);
    EXPECT_THAT(delivery.asked, testing::IsEmpty());
    EXPECT_TRUE(TestLog::Contains("Failed to download image from url '" + url + "'. Error: 'Not a web address'"));
  }

  // A scheme in capitals still counts as a web address, and a refused neighbour does not stop it
  // from loading: one picture out of two.
  delivery.files["HTTP://cdn.test/b"] = Picture;
  std::optional<std::size_t> count;
  images.DownloadImages(
      {"file://" + local, "HTTP://cdn.test/b"}, "promotions",
      [&](const IImageLoadingService::SpritesByUrl& pictures) {
        count = std::ranges::count_if(pictures, [](const auto& entry) { return bool(entry.second); });
      },
      true, true);
  EXPECT_TRUE(RunUntil([&] { return count.has_value(); }));
  EXPECT_EQ(count, 1u);
  EXPECT_THAT(delivery.asked, testing::Not(testing::Contains(testing::StartsWith("file://" + local))));
}

TEST_F(ImageLoadingTest, NothingToLoadOrToCleanIsNoError) {
  bool called = false;
  images.DownloadImage(
      "", "userService", [&](const Sprite& picture) { called = !picture; }, false, true);
  // No frame has run, so an empty address must be answered within the call, and without creating
  // the cache folder.
  EXPECT_TRUE(called);
  EXPECT_FALSE(fs::exists(folders.Persistent / "cache-images"));
  EXPECT_NO_THROW(images.CleanServiceFolder("leaderboard"));
  EXPECT_NO_THROW(images.CleanCache());
}

}  // namespace
}  // namespace vorlix
