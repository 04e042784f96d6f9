// The file format of an asset bundle: a signature, the SHA-256 digest of the rest, and then the assets. Each is its
// kind (one byte), its name and its bytes; the last two follow their length (four bytes, little-endian).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlix {

enum class AssetKind : std::uint8_t { Template, Picture, Sound, Text };

struct BundleEntry {
  AssetKind Kind;
  /// The asset's id, in the letter case of its source file.
  std::string Name;
  std::string Bytes;

  bool operator==(const BundleEntry&) const = default;
};

namespace BundleFile {

std::string Write(const std::vector<BundleEntry>& entries);
/// Nothing for a file that is damaged or cut short, or that holds a name which could not safely be a file's.
std::optional<std::vector<BundleEntry>> Read(std::string_view file);

/// Puts the signature and the digest before assets that are already encoded.
std::string Seal(std::string_view body);

}  // namespace BundleFile
}  // namespace vorlix
