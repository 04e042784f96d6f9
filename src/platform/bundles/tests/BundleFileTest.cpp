/*
 * Checks the round trip and then two kinds of refusal: files that no longer match their digest,
 * and files with a matching digest but unacceptable contents.
 */
#include <gmock/gmock.h>

#include "platform/bundles/BundleFile.h"

namespace vorlix {
namespace {

// Covers an empty asset, and a length that needs more than one byte.
const std::vector<BundleEntry> Entries = {{AssetKind::Template, "Login_screen", ""},
                                          {AssetKind::Text, "Track 1", std::string(300, '\xff')}};

TEST(BundleFileTest, ReadsWhatWasWritten) {
  EXPECT_EQ(BundleFile::Read(BundleFile::Write(Entries)), Entries);
}

TEST(BundleFileTest, RefusesEveryTruncationAndEveryChangedByte) {
  const std::string file = BundleFile::Write(Entries);
  for (std::size_t at = 0; at < file.size(); ++at) {
    std::string changed = file;
    changed[at] ^= 1;
    EXPECT_FALSE(BundleFile::Read(changed)) << at;
    EXPECT_FALSE(BundleFile::Read(file.substr(0, at))) << at;
  }
}

TEST(BundleFileTest, RefusesUnsoundAssetsUnderASoundDigest) {
  for (const char* name : {"../escape", "/etc/passwd", "..", ""}) {
    EXPECT_FALSE(BundleFile::Read(BundleFile::Write({{AssetKind::Text, name, "x"}}))) << name;
  }
  EXPECT_FALSE(BundleFile::Read(BundleFile::Write({{AssetKind{9}, "name", "x"}})));
  // Kind 3 is valid, but the name claims 4294967295 bytes where four are left.
  EXPECT_FALSE(BundleFile::Read(BundleFile::Seal("\x03\xff\xff\xff\xffname")));
}

}  // namespace
}  // namespace vorlix
