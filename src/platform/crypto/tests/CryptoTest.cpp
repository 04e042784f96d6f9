/*
 * Pins hashes, encodings, signatures and seals to their results: the deterministic functions
 * against fixed values, the RSA-SHA256 pair and the seals by round trip, since their keys are made
 * anew on each run. Refusals are checked beside the successes.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

namespace vorlix::crypto {
namespace {

// The expected values come from the openssl command.
TEST(CryptoTest, HashesMatchKnownValues) {
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToBase64(HmacSha1("key", "abc")), "T9CyFSdu8S8rPkyOysKBFJi2Vvw=");
  EXPECT_EQ(ToBase64(HmacSha256("key", "abc")), "nBluMtwBdfhvSxy4konWYZ3mvuaZ5MN45oMJ7Zehpqs=");
}

TEST(CryptoTest, Base64ReadsBothAlphabetsAndRefusesTheRest) {
  // The first three bytes split into the six-bit values 62, 63, 63, 62, the two on which the
  // alphabets differ; the fourth byte leaves a short group, which needs padding.
  const std::string bytes = "\xfb\xff\xfe!";
  EXPECT_EQ(ToBase64(bytes), "+//+IQ==");
  EXPECT_EQ(ToBase64Url(bytes), "-__-IQ");
  EXPECT_EQ(FromBase64("+//+IQ=="), bytes);
  EXPECT_EQ(FromBase64("-__-IQ"), bytes);
  // In turn: a lone character, whose six bits cannot fill a byte; a character of neither alphabet;
  // and padding before the end.
  for (const char* text : {"A", "AB!D", "A=BC"}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(CryptoTest, AnRsaSignatureFitsOnlyItsMessageAndKey) {
  const std::string modulus =
      *FromBase64("tl0RbS53SZHldHqABypqFy226abJY+0Owq7gZnFqWkYWtMl+BYzg9H2sLV8DA7Jj1nhXKGKa9Fhs5hoCzcvErw==");
  // Decodes to the bytes 01 00 01, which is 65537 in big-endian order.
  const std::string exponent = *FromBase64("AQAB");
  const std::string signature =
      *FromBase64("pE+xF8r/Wl8+wghXgRJHFQHsnuKw/XZib5jXviEKXv5OXtjmK9vshkeZRjuZSbsjGSTS0M/AXVqRFGmJ+La6+Q==");
  EXPECT_TRUE(VerifyRsaSha1(modulus, exponent, "all in", signature));
  EXPECT_FALSE(VerifyRsaSha1(modulus, exponent, "fold", signature));
  // Empty numbers make no key, and the answer must be a plain false.
  EXPECT_FALSE(VerifyRsaSha1("", "", "all in", signature));
}

TEST(CryptoTest, AnRsaSha256SignatureFitsOnlyItsMessageAndItsPair) {
  const RsaKeyPair pair = MakeRsaKeyPair();
  const RsaKeyPair other = MakeRsaKeyPair();
  const std::string signature = SignRsaSha256(pair.PrivateKey, "gold").value();
  // A signature is as long as the modulus: 2048 bits / 8 = 256 bytes.
  EXPECT_EQ(signature.size(), 256u);
  EXPECT_TRUE(VerifyRsaSha256(pair.PublicKey, "gold", signature));

  std::string altered = signature;
  // Flipping one bit keeps the length, so the refusal has to come from the contents.
  altered[7] ^= 1;
  // Each row departs from the accepted call above in one argument only, so a failure points at the
  // check that let it through.
  for (const auto& [key, message, signed_] :
       {std::tuple(pair.PublicKey, "gold!", signature), std::tuple(pair.PublicKey, "gold", altered),
        std::tuple(other.PublicKey, "gold", signature), std::tuple(pair.PublicKey, "gold", std::string()),
        std::tuple(pair.PrivateKey, "gold", signature), std::tuple(std::string("not a key"), "gold", signature)}) {
    EXPECT_FALSE(VerifyRsaSha256(key, message, signed_)) << message;
  }
  EXPECT_EQ(SignRsaSha256("not a key", "gold"), std::nullopt);
  EXPECT_EQ(SignRsaSha256(pair.PublicKey, "gold"), std::nullopt);
}

TEST(CryptoTest, ASealOpensOnlyUnchangedAndWithItsKey) {
  const std::string key = RandomBytes(SealKeySize);
  std::string sealed = Seal(key, "token");
  EXPECT_EQ(sealed.find("token"), std::string::npos);
  EXPECT_EQ(Unseal(key, sealed), "token");
  EXPECT_EQ(Unseal(RandomBytes(SealKeySize), sealed), std::nullopt);
  // Comes after the successful opening because it changes the sealed bytes in place; the right key
  // must now fail too.
  sealed.back() ^= 1;
  EXPECT_EQ(Unseal(key, sealed), std::nullopt);
}

}  // namespace
}  // namespace vorlix::crypto
