/*
 * Turns the bytes of a bundle file into assets keyed by lower-case id. Decode reads the entries,
 * converts each by its kind, and gives up at the first that fails, so a caller never gets part of
 * a bundle.
 */
#include "ostrel/assets/internal/AssetBundle.h"

#include "platform/bundles/BundleFile.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

template <class Decoded>
std::optional<Asset> UnlessEmpty(Decoded decoded) {
  return decoded ? std::optional<Asset>(std::move(decoded)) : std::nullopt;
}

std::optional<Asset> DecodeAsset(BundleEntry entry, const std::string& id) {
  switch (entry.Kind) {
    // A template may name a QML file other than its id, so that several bundles can dress one file differently.
    case AssetKind::Template:
      return TemplateAsset{entry.Bytes.empty() ? std::move(entry.Name) : std::move(entry.Bytes)};
    case AssetKind::Picture: return UnlessEmpty(Sprite::FromBytes(std::move(entry.Bytes), id));
    case AssetKind::Sound: return UnlessEmpty(AudioClip::FromWav(std::move(entry.Name), entry.Bytes));
    case AssetKind::Text: return TextAsset{std::move(entry.Name), std::move(entry.Bytes)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Decode(std::string_view file) {
  auto entries = BundleFile::Read(file);
  if (!entries) return std::nullopt;

  AssetBundle bundle;
  for (BundleEntry& entry : *entries) {
    // Taken first, because the entry is moved from on the next line.
    const std::string id = text::ToLower(entry.Name);
    std::optional<Asset> asset = DecodeAsset(std::move(entry), id);
    if (!asset) return std::nullopt;
    // Of two names that differ only in case, such as Coin and coin, the first is kept.
    bundle.Assets.emplace(id, std::move(*asset));
  }
  return bundle;
}

}  // namespace vorlix
