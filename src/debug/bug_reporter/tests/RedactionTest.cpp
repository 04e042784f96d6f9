#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug/bug_reporter/Redaction.h"

namespace vorlix {
namespace {

TEST(RedactionTest, SecretsGoByTheirValueOrTheirShapeAndTheRestStays) {
  const std::string signature(344, 'Q');
  const struct {
    const char* what;
    std::string text;
    std::string redacted;
  } cases[] = {
      {"a secret of the settings", "secret=hunter2 once", "secret=[redacted] once"},
      {"an earlier session token", "token 0123456789abcdef0123456789abcdef0123456789abcdef.", "token [redacted]."},
      {"a receipt as the kit gives it",
       R"(receipt {"sku":"kstGoldSku1","transactionId":"local.1","orderId":"o","signature":")" + signature + R"("} ok)",
       "receipt [redacted] ok"},
      {"a receipt in Base64", "sent eyJza3UiOiJrc3RHb2xkU2t1MSJ9== to verify", "sent [redacted] to verify"},
      {"a match session token", "with eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOiJ1In0.c2lnbmF0dXJl then", "with [redacted] then"},
      {"a signature alone", "sig " + signature + "== end", "sig [redacted] end"},
      {"a key", "key -----BEGIN PRIVATE KEY-----\nMIIE\nAAAA\n-----END PRIVATE KEY-----\nnext", "key [redacted]\nnext"},
      {"a key cut short", "key -----BEGIN PRIVATE KEY-----\nMIIE", "key [redacted]"},
      {"the words of a log", "Hand 12 ended: won 4500 chips with a flush, at 2026-12-29 05:40:01 (seed 0x1f)",
       "Hand 12 ended: won 4500 chips with a flush, at 2026-12-29 05:40:01 (seed 0x1f)"},
      {"short ids and addresses",
       "order 6f3a9c1e-55aa-4d21-9c3e-1b2a3c4d5e6f from http://127.0.0.1:7350/store/v1/orders/verify",
       "order 6f3a9c1e-55aa-4d21-9c3e-1b2a3c4d5e6f from http://127.0.0.1:7350/store/v1/orders/verify"},
      {"hex within a word", "idx0123456789abcdef0123456789abcdefz", "idx0123456789abcdef0123456789abcdefz"},
  };
  for (const auto& [what, text, redacted] : cases) EXPECT_EQ(WithoutSecrets(text, {"hunter2", ""}), redacted) << what;
}

}  // namespace
}  // namespace vorlix
