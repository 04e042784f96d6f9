// Checks signed JSON: RSA with SHA-1, the signature in Base64 and the public key in the XML key-value form.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/runtime/Json.h"

namespace vorlix::Signature {

struct VerifiedData {
  Json Data;
  std::string Signature;
};

/// For an object whose member `dataName` is a JSON text that its member `signatureName` signs. Nothing when it is
/// malformed, which is logged, or when the signature does not hold, which is not.
std::optional<VerifiedData> LegacyVerify(std::string_view json, const std::string& signatureName,
                                         const std::string& dataName, std::string_view publicKeyXml);

/// The same for a JSON text with a detached signature.
std::optional<Json> Verify(std::string_view json, std::string_view signature, std::string_view publicKeyXml);

/// Shifts each printable ASCII character back, by the text's length plus its own index.
std::string DecompressData(std::string compressedData);

}  // namespace vorlix::Signature
