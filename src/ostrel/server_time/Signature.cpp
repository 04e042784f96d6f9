/*
 * Checks RSA signatures over JSON text and hands back the parsed value only when the signature
 * holds. Both checks take the key's numbers out of an XML string and parse without exceptions, so
 * bad input ends in an empty result. `DecompressData` stands apart from them: it undoes a
 * position-dependent character shift and uses no key.
 */
#include "ostrel/server_time/Signature.h"

#include "ostrel/math/MathUtil.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"

namespace vorlix::Signature {
namespace {

// A plain text search, not an XML parse: the value runs from the opening tag to the next '<', or
// to the end of the text if there is none.
std::optional<std::string> KeyNumber(std::string_view publicKeyXml, const std::string& element) {
  const std::string opening = "<" + element + ">";
  const std::size_t start = publicKeyXml.find(opening);
  if (start == publicKeyXml.npos) return std::nullopt;
  const std::string_view rest = publicKeyXml.substr(start + opening.size());
  return crypto::FromBase64(text::Trim(rest.substr(0, rest.find('<'))));
}

// The signature covers the exact bytes of `data`, so callers pass the text as received, not JSON
// written out again.
bool Holds(std::string_view data, std::string_view signature, std::string_view publicKeyXml) {
  const auto modulus = KeyNumber(publicKeyXml, "Modulus");
  const auto exponent = KeyNumber(publicKeyXml, "Exponent");
  const auto signatureBytes = crypto::FromBase64(signature);
  return modulus && exponent && signatureBytes && crypto::VerifyRsaSha1(*modulus, *exponent, data, *signatureBytes);
}

std::nullopt_t InvalidData() {
  Console::LogError("Invalid data");
  return std::nullopt;
}

Json ParseLeniently(std::string_view json) {
  return Json::parse(json, nullptr, /*allow_exceptions=*/false);
}

bool IsContinuationByte(char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<VerifiedData> LegacyVerify(std::string_view json, const std::string& signatureName,
                                         const std::string& dataName, std::string_view publicKeyXml) {
  Json envelope = ParseLeniently(json);
  // The object test must come first, since a string index throws on an array or a number. On an
  // object, indexing a missing member adds a null, so an absent member fails `is_string` just like
  // one of the wrong type.
  if (!envelope.is_object() || !envelope[signatureName].is_string() || !envelope[dataName].is_string()) {
    return InvalidData();
  }
  const std::string signature = envelope[signatureName];
  const std::string data = envelope[dataName];
  if (!Holds(data, signature, publicKeyXml)) return std::nullopt;
  Json parsed = ParseLeniently(data);
  if (parsed.is_discarded()) return InvalidData();
  return VerifiedData{std::move(parsed), signature};
}

std::optional<Json> Verify(std::string_view json, std::string_view signature, std::string_view publicKeyXml) {
  Json parsed = ParseLeniently(json);
  // A bare `null` is refused here, while `LegacyVerify` accepts it as data. Parsing precedes the
  // signature check, so malformed text is logged whatever its signature.
  if (parsed.is_discarded() || parsed.is_null()) return InvalidData();
  if (!Holds(json, signature, publicKeyXml)) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(parsed));
}

std::string DecompressData(std::string compressedData) {
  constexpr int Printable = '~' - ' ' + 1;
  // Counts characters, not bytes: in UTF-8 "éd" has three bytes, one of them a continuation byte,
  // so the shift starts at 2.
  int shift = static_cast<int>(std::ssize(compressedData) - std::ranges::count_if(compressedData, IsContinuationByte));
  for (char& c : compressedData) {
    // The 95 printable characters form a ring. A lone "b" has offset 66 and shift 1, which gives
    // 65, "a"; a lone space gives -1, which wraps to 94, "~". Other bytes stay as they are, but
    // each character still raises the shift.
    if (c >= ' ' && c <= '~') c = static_cast<char>(' ' + MathUtil::Wrap0N(c - ' ' - shift, Printable));
    if (!IsContinuationByte(c)) ++shift;
  }
  return compressedData;
}

}  // namespace vorlix::Signature
