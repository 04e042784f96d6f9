// A downloaded or cached asset bundle: its header and digest, its entries, and the pictures, sounds and texts in them.
// The input is a bundle's body: it is sealed as the asset host would, so that the entries behind the digest get read.
#include <QGuiApplication>
#include <cstdlib>

#include "ostrel/assets/internal/AssetBundle.h"
#include "platform/bundles/BundleFile.h"

using namespace vorlix;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  // Unsealed, almost nothing gets past the signature and the digest; that is the point.
  AssetBundle::Decode(body);

  const std::string sealed = BundleFile::Seal(body);
  const auto entries = BundleFile::Read(sealed);
  if (entries) Require(BundleFile::Read(BundleFile::Write(*entries)) == entries);
  Require(AssetBundle::Decode(sealed).has_value() <= entries.has_value());
  return 0;
}
