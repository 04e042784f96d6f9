/*
 * Encodes assets into one body and seals it under a signature and digest. Reading undoes this from
 * front to back: the `Take` functions cut pieces off a shared view, so the order of the calls is
 * the order of the format.
 */
#include "platform/bundles/BundleFile.h"

#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

constexpr std::string_view Signature = "VXB1";
constexpr std::size_t DigestSize = 32;
constexpr std::size_t LengthSize = 4;

void AppendField(std::string& body, std::string_view field) {
  // Lowest byte first: a length of 300 is written as 2C 01 00 00.
  for (std::size_t byte = 0; byte < LengthSize; ++byte) body += static_cast<char>(field.size() >> (8 * byte));
  body += field;
}

std::optional<std::string_view> Take(std::string_view& rest, std::size_t size) {
  if (rest.size() < size) return std::nullopt;
  // Moves `rest` past the piece and returns the piece, a view into the same bytes. When too little
  // is left, `rest` stays as it was.
  return std::exchange(rest, rest.substr(size)).substr(0, size);
}

std::optional<std::string_view> TakeField(std::string_view& rest) {
  const auto length = Take(rest, LengthSize);
  if (!length) return std::nullopt;
  std::size_t size = 0;
  for (std::size_t byte = 0; byte < LengthSize; ++byte) {
    // Without the cast to unsigned, a byte above 127 could be sign-extended and spoil the higher
    // bits.
    size |= std::size_t{static_cast<std::uint8_t>((*length)[byte])} << (8 * byte);
  }
  return Take(rest, size);
}

}  // namespace

std::string BundleFile::Seal(std::string_view body) {
  return std::string(Signature).append(crypto::Sha256(body)).append(body);
}

std::string BundleFile::Write(const std::vector<BundleEntry>& entries) {
  std::string body;
  for (const BundleEntry& entry : entries) {
    body += static_cast<char>(entry.Kind);
    AppendField(body, entry.Name);
    AppendField(body, entry.Bytes);
  }
  return Seal(body);
}

std::optional<std::vector<BundleEntry>> BundleFile::Read(std::string_view file) {
  if (Take(file, Signature.size()) != Signature) return std::nullopt;
  const auto digest = Take(file, DigestSize);
  // By now `file` holds only the body, which is what `Seal` digested.
  if (digest != crypto::Sha256(file)) return std::nullopt;

  std::vector<BundleEntry> entries;
  while (const auto kindByte = Take(file, 1)) {
    const auto kind = static_cast<AssetKind>(kindByte->front());
    const auto name = TakeField(file);
    const auto bytes = TakeField(file);
    // The digest shows only that the body is unchanged, so its contents are still checked.
    if (kind > AssetKind::Text || !name || !bytes || !files::IsPlainName(*name)) return std::nullopt;
    entries.push_back({kind, std::string(*name), std::string(*bytes)});
  }
  return entries;
}

}  // namespace vorlix
