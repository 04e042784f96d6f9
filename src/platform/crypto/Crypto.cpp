/*
 * Wraps OpenSSL behind functions that take and return plain byte strings. Digests, random bytes
 * and key generation throw through `Check` when the library fails, while decoding, unsealing and
 * verifying report bad input as an empty result or false. `Seal` and `Unseal` share `RunGcm` and
 * agree on one layout: nonce, tag, ciphertext.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace vorlix::crypto {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

// Frees an OpenSSL object with the function given beside it. That function must return void, which
// is why the BIOs use `BIO_free_all` and not `BIO_free`.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* In(std::string_view bytes) {
  // An empty view may hold a null pointer, which some OpenSSL calls take to mean that the argument
  // is absent. An empty string gives them a real address instead.
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A cryptographic operation failed");
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
  Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
  return digest;
}

std::string Hmac(const EVP_MD* algorithm, std::string_view key, std::string_view bytes) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
  Check(HMAC(algorithm, In(key), Size(key), In(bytes), bytes.size(), Out(digest), nullptr));
  return digest;
}

// Builds a public key from its two bare numbers, each given as big-endian bytes.
Owned<EVP_PKEY> RsaPublicKey(std::string_view modulus, std::string_view exponent) {
  const Owned<BIGNUM> n(BN_bin2bn(In(modulus), Size(modulus), nullptr), BN_free);
  const Owned<BIGNUM> e(BN_bin2bn(In(exponent), Size(exponent), nullptr), BN_free);
  const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // The builder refers to the numbers until `OSSL_PARAM_BLD_to_param` has run, so `n` and `e` must
  // live at least that long.
  Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) &&
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()));
  const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Check(EVP_PKEY_fromdata_init(context.get()) > 0);
  EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  return {key, EVP_PKEY_free};
}

Owned<BIO> MemoryOf(std::string_view text) {
  // The BIO reads the caller's bytes in place, so the text must outlive it.
  return {BIO_new_mem_buf(text.data(), Size(text)), BIO_free_all};
}

std::string TextOf(BIO* memory) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(memory, &data);
  // The data still belongs to the BIO; it is copied here, before the caller frees that.
  return {data, static_cast<std::size_t>(size)};
}

/// Runs AES-GCM over the input. Encrypting fills in the tag; decrypting checks it.
std::optional<std::string> RunGcm(bool encrypt, std::string_view key, std::string_view nonce, std::string_view input,
                                  std::string& tag) {
  // The cipher reads its key through a bare pointer and cannot tell its length, so a key of
  // another size must be turned away here.
  if (key.size() != SealKeySize) return std::nullopt;
  const Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size(), '\0');
  int length = 0;
  // The order matters: when decrypting, the tag must be set before the final step, which checks
  // it; when encrypting, it exists only after that step. GCM adds no padding, so the output is as
  // long as the input.
  const bool done = EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt) &&
                    EVP_CipherUpdate(context.get(), Out(output), &length, In(input), Size(input)) &&
                    (encrypt || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, Size(tag), tag.data())) &&
                    EVP_CipherFinal_ex(context.get(), Out(output) + length, &length) > 0 &&
                    (!encrypt || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, Size(tag), tag.data()));
  // Decrypted text is handed out only once its tag has matched; until then it may be anything.
  if (!done) return std::nullopt;
  return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
  return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
  return Digest(EVP_sha256(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
  return Hmac(EVP_sha1(), key, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  return Hmac(EVP_sha256(), key, bytes);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string hex;
  // The high half comes first: 0x3F gives "3f".
  for (const unsigned char byte : bytes) hex += {Digits[byte >> 4], Digits[byte & 15]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Every started group of three bytes takes four digits, so 4 bytes give 8. `EVP_EncodeBlock`
  // also writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
  return text;
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text = ToBase64(bytes);
  std::erase(text, '=');
  for (char& digit : text) digit = digit == '+' ? '-' : digit == '/' ? '_' : digit;
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  static constexpr auto Values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::int8_t value = 0; value < 64; ++value) values[static_cast<unsigned char>(Base64Digits[value])] = value;
    // Both alphabets are accepted, so this also reads what `ToBase64Url` writes.
    values['-'] = 62;
    values['_'] = 63;
    return values;
  }();

  // Padding is optional, and at most two signs are removed; a third is then refused as an invalid
  // digit.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  // A single digit left over carries 6 bits, too few for a byte. Two left over give one byte and
  // three give two, which the size below allows for by rounding down.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes(text.size() * 3 / 4, '\0');
  char* next = bytes.data();
  std::uint32_t bits = 0;
  int count = 0;
  for (const unsigned char digit : text) {
    if (Values[digit] < 0) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(Values[digit]);
    // Writes a byte as soon as 8 bits are waiting. For "TW", 19 and 22 make 1238 with 12 bits;
    // shifting by 4 gives 77, the letter M, and 4 bits wait for the next digit. Older bits stay
    // above those and are dropped by the cast.
    if ((count += 6) >= 8) *next++ = static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

bool EqualsInConstantTime(std::string_view left, std::string_view right) {
  // `CRYPTO_memcmp` needs equal lengths, so these are compared first. Its time does not depend on
  // where the contents differ.
  return left.size() == right.size() && CRYPTO_memcmp(In(left), In(right), left.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // Compared with 1 because a failure may be -1, which would pass as true.
  Check(RAND_bytes(Out(bytes), Size(bytes)) == 1);
  return bytes;
}

bool VerifyRsaSha1(std::string_view modulus, std::string_view exponent, std::string_view bytes,
                   std::string_view signature) {
  const auto key = RsaPublicKey(modulus, exponent);
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Verification may return a negative number on an error, so only 1 counts as a match.
  return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(bytes), bytes.size()) == 1;
}

RsaKeyPair MakeRsaKeyPair(int bits) {
  const Owned<EVP_PKEY> key(EVP_RSA_gen(static_cast<unsigned>(bits)), EVP_PKEY_free);
  Check(key != nullptr);
  const Owned<BIO> privateKey(BIO_new(BIO_s_mem()), BIO_free_all);
  const Owned<BIO> publicKey(BIO_new(BIO_s_mem()), BIO_free_all);
  // No cipher or password is given, so the private key is written as unencrypted PEM, which
  // `SignRsaSha256` can read back without a password.
  Check(PEM_write_bio_PrivateKey(privateKey.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
        PEM_write_bio_PUBKEY(publicKey.get(), key.get()) == 1);
  return {TextOf(privateKey.get()), TextOf(publicKey.get())};
}

std::optional<std::string> SignRsaSha256(std::string_view privateKey, std::string_view bytes) {
  const Owned<BIO> memory = MemoryOf(privateKey);
  const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  // PEM text can hold other kinds of key, such as elliptic curve ones; these are refused like
  // unreadable text.
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return std::nullopt;
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::size_t size = 0;
  if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &size, In(bytes), bytes.size()) != 1) {
    return std::nullopt;
  }
  std::string signature(size, '\0');
  Check(EVP_DigestSign(context.get(), Out(signature), &size, In(bytes), bytes.size()) == 1);
  signature.resize(size);
  return signature;
}

bool VerifyRsaSha256(std::string_view publicKey, std::string_view bytes, std::string_view signature) {
  const Owned<BIO> memory = MemoryOf(publicKey);
  const Owned<EVP_PKEY> key(PEM_read_bio_PUBKEY(memory.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  return key && EVP_PKEY_get_base_id(key.get()) == EVP_PKEY_RSA &&
         EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(bytes), bytes.size()) == 1;
}

std::string Seal(std::string_view key, std::string_view plain) {
  // GCM must never use a nonce twice under one key, so every call draws a new one. Sealing the
  // same text twice therefore gives different bytes.
  const std::string nonce = RandomBytes(NonceSize);
  std::string tag(TagSize, '\0');
  const auto cipher = RunGcm(/*encrypt=*/true, key, nonce, plain, tag);
  // A key of the wrong size throws here, whereas `Unseal` returns nothing for it.
  Check(cipher.has_value());
  // The nonce and tag take 28 bytes, so 5 bytes of text become 33.
  return nonce + tag + *cipher;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
  // Exactly 28 bytes is allowed: that is an empty text, sealed.
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  std::string tag(sealed.substr(NonceSize, TagSize));
  return RunGcm(/*encrypt=*/false, key, sealed.substr(0, NonceSize), sealed.substr(NonceSize + TagSize), tag);
}

}  // namespace vorlix::crypto
