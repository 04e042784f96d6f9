#include "ostrel/assets/internal/TextAssetFiles.h"

#include "platform/storage/Files.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

/// A folder that exists is trusted, so it gets its name only when it is whole. Without text assets there is none.
void Extract(const AssetBundle& bundle, const fs::path& folder) {
  const fs::path aside = folder.string() + ".part";
  fs::remove_all(aside);
  for (const auto& [id, asset] : bundle.Assets) {
    if (const auto* const text = std::get_if<TextAsset>(&asset)) files::Write(aside / text->Name, text->Text);
  }
  if (fs::exists(aside)) fs::rename(aside, folder);
}

}  // namespace

void TextAssetFiles::ProcessBinaryFileFromBundle(const std::string& bundleId, const BundleDownload& download) {
  const fs::path folder = _root / download.Version.value_or(bundleId);
  if (!fs::exists(folder)) {
    if (download.PreviousVersion) fs::remove_all(_root / *download.PreviousVersion);
    Extract(*download.Bundle, folder);
  }
  std::error_code missing;
  for (const fs::path& file : fs::directory_iterator(folder, missing)) _binaryFileToFilePath[file.filename()] = file;
}

std::optional<std::string> TextAssetFiles::PathOf(const std::string& fileName) const {
  const auto found = _binaryFileToFilePath.find(fileName);
  return found == _binaryFileToFilePath.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace vorlix
