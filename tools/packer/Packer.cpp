#include "tools/packer/Packer.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "platform/bundles/BundleFile.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

/// A bundle is known by "<id>", or by "<type>/<version>/<id>".
using Bundles = std::map<fs::path, std::vector<BundleEntry>>;

/// Relative to the folder and in order, so that the same sources give the same bundle.
std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> found;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
    const bool isHidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !isHidden) found.insert(entry.path().lexically_relative(folder));
  }
  return found;
}

std::string Contents(const fs::path& file) {
  std::optional<std::string> bytes = files::Read(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*bytes);
}

void AddAssets(std::vector<BundleEntry>& entries, const fs::path& file, const fs::path& sounds) {
  const std::string name = file.stem();
  const fs::path ending = file.extension();
  if (file.filename() == "templates.txt") {
    // "ID" makes the QML file ID a template; "ID: FILE" makes FILE one under the id ID.
    for (const std::string& line : text::Split(Contents(file), '\n')) {
      const std::string_view declared = text::Trim(std::string_view(line).substr(0, line.find('#')));
      const std::size_t colon = declared.find(':');
      const std::string id(text::Trim(declared.substr(0, colon)));
      const std::string source(colon == std::string_view::npos ? "" : text::Trim(declared.substr(colon + 1)));
      if (!source.empty() && !files::IsPlainName(source)) throw std::runtime_error("'" + source + "' is no QML file");
      if (!id.empty()) entries.push_back({AssetKind::Template, id, source});
    }
  } else if (ending == ".sound") {
    entries.push_back({AssetKind::Sound, name, Contents(sounds / (name + ".wav"))});
  } else {
    const bool isPicture = ending == ".svg" || ending == ".png" || ending == ".jpg";
    entries.push_back({isPicture ? AssetKind::Picture : AssetKind::Text, name, Contents(file)});
  }
}

/// The first `depth` folders of a file's path name its bundle.
void Collect(Bundles& bundles, const fs::path& folder, int depth, const fs::path& sounds) {
  for (const fs::path& file : FilesBelow(folder)) {
    if (std::distance(file.begin(), file.end()) <= depth) {
      throw std::runtime_error((folder / file).string() + " lies in no bundle's folder");
    }
    fs::path bundle;
    for (auto segment = file.begin(); segment != std::next(file.begin(), depth); ++segment) bundle /= *segment;
    AddAssets(bundles[bundle], folder / file, sounds);
  }
}

/// The game keeps one catalogue for all bundles. Only the versions of one bundle may share an id.
void CheckIds(const Bundles& bundles) {
  std::map<std::string, fs::path> owners;
  for (const auto& [bundle, entries] : bundles) {
    for (const BundleEntry& entry : entries) {
      if (!files::IsPlainName(entry.Name)) throw std::runtime_error("'" + entry.Name + "' is not a plain name");
      const fs::path owner = std::exchange(owners[text::ToLower(entry.Name)], bundle);
      if (owner.empty() || (owner != bundle && owner.filename() == bundle.filename())) continue;
      throw std::runtime_error(
          fmt::format("The asset id '{}' is used twice: in {} and in {}", entry.Name, owner.string(), bundle.string()));
    }
  }
}

void Publish(const fs::path& bundle, const std::vector<BundleEntry>& entries, const fs::path& share) {
  const std::string file = BundleFile::Write(entries);
  // The id is part of the text, because the text alone names the folder of the extracted files.
  const std::string hash = fmt::format("{} {}\n", bundle.string(), crypto::ToHex(crypto::Sha256(file)));
  const fs::path delivery = bundle.has_parent_path() ? "content" : "main" / fs::path(Application::Version);
  for (const fs::path& folder : {share / "delivery" / delivery / "Android", share / "streaming-assets"}) {
    files::Write(folder / bundle, file);
    files::Write((folder / bundle).concat(".hash"), hash);
  }
}

}  // namespace

void PackContent(const PackerFolders& folders) {
  Bundles bundles;
  for (const fs::path& source : folders.Sources) {
    Collect(bundles, source / "bundles", 1, folders.Sounds);
    Collect(bundles, source / "versioned", 3, folders.Sounds);
  }
  CheckIds(bundles);

  // Other parts of the build ship files too; only these two folders are the packer's alone.
  fs::remove_all(folders.Share / "delivery/main");
  fs::remove_all(folders.Share / "delivery/content");
  for (const auto& [bundle, entries] : bundles) Publish(bundle, entries, folders.Share);
  for (const fs::path& source : folders.Sources) {
    for (const fs::path& picture : FilesBelow(source / "pictures")) {
      files::Write(folders.Share / "delivery/pictures" / picture, Contents(source / "pictures" / picture));
    }
  }
}

}  // namespace vorlix
