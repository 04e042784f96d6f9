#include "dorrix/core/SecurityUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"

namespace vorlix::dorrix::SecurityUtil {
namespace {

constexpr std::array<std::string_view, 12> SecretMembers{"sessionToken", "accessToken", "pushToken",   "password",
                                                         "silentId",     "credential",  "credentials", "headers",
                                                         "parameters",   "receipt",     "rawData",     "rawData64"};

/// The length of the string literal that the text starts with.
std::size_t StringLength(std::string_view json) {
  std::size_t at = 1;
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return std::min(at + 1, json.size());
}

/// The length of a member's value: up to the comma or bracket that ends it.
std::size_t ValueLength(std::string_view json) {
  std::size_t at = 0;
  for (int depth = 0; at < json.size(); at += json[at] == '"' ? StringLength(json.substr(at)) : 1) {
    if (json[at] == '{' || json[at] == '[') ++depth;
    if (json[at] == '}' || json[at] == ']') --depth;
    if (depth < 0 || (depth == 0 && json[at] == ',')) break;
  }
  return at;
}

bool NamesSecret(std::string_view literal) {
  if (literal.size() < 2) return false;
  const std::string_view name = literal.substr(1, literal.size() - 2);
  return std::ranges::any_of(SecretMembers, [&](auto secret) { return text::EqualsIgnoringCase(name, secret); });
}

}  // namespace

std::string Sign(std::string_view secret, const SignedParts& parts) {
  const std::string body =
      parts.Body.empty() ? "" : fmt::format("{}\n{}\n", crypto::ToHex(crypto::Md5(parts.Body)), parts.ContentType);
  return HMACSHA256(secret, fmt::format("{}\n{}{}\n{}", parts.Method, body, parts.Path, parts.Date));
}

std::string BuildAuthHeader(std::string_view appId, std::string_view sessionToken, std::string_view date,
                            std::string_view signature) {
  const std::string caller = sessionToken.empty() ? "appId" : fmt::format("session|{}", sessionToken);
  return fmt::format("ORLUND1-HMAC-SHA256 Credentials:{}|{}|{} Signature:{}", appId, caller, date, signature);
}

std::string HMACSHA256(std::string_view secret, std::string_view data) {
  return crypto::ToHex(crypto::HmacSha256(secret, data));
}

std::string HMACSHA1(std::string_view secret, std::string_view data) {
  return crypto::ToHex(crypto::HmacSha1(secret, data));
}

std::string Base64Encode(std::string_view plainText) {
  return crypto::ToBase64(plainText);
}

std::string MaskSecrets(std::string_view json) {
  std::string masked;
  while (!json.empty()) {
    const std::string_view piece = json.substr(0, json.front() == '"' ? StringLength(json) : json.find('"'));
    masked += piece;
    json.remove_prefix(piece.size());
    if (const std::string_view next = text::Trim(json); NamesSecret(piece) && next.starts_with(':')) {
      masked += R"(:"***")";
      json = next.substr(ValueLength(next));
    }
  }
  return masked;
}

}  // namespace vorlix::dorrix::SecurityUtil
