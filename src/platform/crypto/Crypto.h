// Hashes, encodings, signatures and sealing. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlix::crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// The alphabet for addresses, without padding.
std::string ToBase64Url(std::string_view bytes);
/// Takes either alphabet, with or without padding.
std::optional<std::string> FromBase64(std::string_view text);

bool EqualsInConstantTime(std::string_view left, std::string_view right);
/// Unpredictable bytes, fit for secrets.
std::string RandomBytes(std::size_t count);

/// Checks a PKCS #1 v1.5 signature; the key's numbers are big-endian.
bool VerifyRsaSha1(std::string_view modulus, std::string_view exponent, std::string_view bytes,
                   std::string_view signature);

/// A key pair in PEM text: the private key as PKCS #8, the public one as SubjectPublicKeyInfo.
struct RsaKeyPair {
  std::string PrivateKey;
  std::string PublicKey;
};
RsaKeyPair MakeRsaKeyPair(int bits = 2048);
/// A PKCS #1 v1.5 signature over the SHA-256 of the bytes; nothing when the key cannot be read.
std::optional<std::string> SignRsaSha256(std::string_view privateKey, std::string_view bytes);
/// False too for a key that cannot be read.
bool VerifyRsaSha256(std::string_view publicKey, std::string_view bytes, std::string_view signature);

inline constexpr std::size_t SealKeySize = 32;
/// Encrypts and authenticates (AES-256-GCM).
std::string Seal(std::string_view key, std::string_view plain);
/// Nothing when the key is another or the bytes were changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

}  // namespace vorlix::crypto
