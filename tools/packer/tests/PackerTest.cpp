/*
 * Runs the packer on small source trees in a temporary folder and reads back what it wrote. Add
 * lays out the input files, Pack runs PackContent over two sources, and Shared fetches a result
 * from the share folder. Files added under share/ before Pack stand for the remains of an earlier
 * build.
 */
#include "platform/bundles/BundleFile.h"
#include "tests/harness/TestPlatform.h"
#include "tools/packer/Packer.h"

namespace vorlix {
namespace {

class PackerTest : public testing::Test {
public:
  void Add(const std::string& file, std::string_view bytes = "x") { files::Write(root / file, bytes); }
  void Pack() { PackContent({{root / "content", root / "made"}, root / "sounds", root / "share"}); }
  // An absent file reads as "missing", so a test can also assert that something was removed.
  std::string Shared(const std::string& file) { return files::Read(root / "share" / file).value_or("missing"); }

  TemporaryFolder folder;
  // Initialised from `folder`, which must therefore be declared first.
  std::filesystem::path root = folder.Path();
};

TEST_F(PackerTest, GathersEveryFeaturesFilesIntoTheDeliveryLayout) {
  // Covers a comment line, a trailing comment, a blank line and spaces around the colon.
  Add("content/bundles/core/login/templates.txt", "# Screens\nLogin_screen  # the first\n\nfox_front : Bust\n");
  Add("content/bundles/core/shop/Coin.svg", "<svg/>");
  Add("content/bundles/core/shop/till.sound");
  Add("sounds/till.wav", "RIFF");
  Add("made/bundles/core/Track.json", "[]");
  Add("content/versioned/avatars/1/fox/fox.svg");
  Add("content/versioned/avatars/2/fox/fox.svg");
  Add("content/pictures/sale/banner.svg", "banner");
  Add("share/delivery/content/Android/avatars/0/stale");
  Add("share/streaming-assets/buildNumber.txt", "7");
  Pack();

  const std::string core = Shared(fmt::format("delivery/main/{}/Android/core", Application::Version));
  // Entries follow the order of the sources and, within each, the sorted paths: login before shop,
  // and the second source's Track last.
  EXPECT_EQ(BundleFile::Read(core), (std::vector<BundleEntry>{{AssetKind::Template, "Login_screen"},
                                                              {AssetKind::Template, "fox_front", "Bust"},
                                                              {AssetKind::Picture, "Coin", "<svg/>"},
                                                              {AssetKind::Sound, "till", "RIFF"},
                                                              {AssetKind::Text, "Track", "[]"}}));
  EXPECT_EQ(Shared("streaming-assets/core"), core);
  EXPECT_TRUE(BundleFile::Read(Shared("delivery/content/Android/avatars/2/fox")));
  // Both versions hold the same bytes, so only the bundle's path in the hash text tells them
  // apart.
  EXPECT_NE(Shared("streaming-assets/avatars/1/fox.hash"), Shared("streaming-assets/avatars/2/fox.hash"));
  EXPECT_EQ(Shared("delivery/pictures/sale/banner.svg"), "banner");
  EXPECT_EQ(Shared("delivery/content/Android/avatars/0/stale"), "missing");
  EXPECT_EQ(Shared("streaming-assets/buildNumber.txt"), "7");
}

TEST_F(PackerTest, RefusesAnIdThatTwoBundlesHold) {
  Add("content/bundles/core/shop/Coin.svg");
  // Differs from Coin only in case, which still clashes. The message names the later bundle's
  // spelling, as core is checked before room.
  Add("content/bundles/room/table/coin.png");
  EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("'coin' is used twice")));
}

}  // namespace
}  // namespace vorlix
