/*
 * Builds the signature and the Authorization header of a request, and masks text for the log. Sign
 * joins the parts into one text and hashes it with the secret; BuildAuthHeader then has to be
 * given the date that was signed. MaskSecrets walks a body piece by piece, replaces the values of
 * secret members and passes the outcome to MaskDeviceIds, which also works on text that is not
 * JSON.
 */
#include "dorrix/core/SecurityUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"

namespace vorlix::dorrix::SecurityUtil {
namespace {

constexpr std::array<std::string_view, 14> SecretMembers{
    "sessionToken", "accessToken", "pushToken", "password",   "silentId", "deviceId", "androidId",
    "credential",   "credentials", "headers",   "parameters", "receipt",  "rawData",  "rawData64"};
/// A device's id signs its guest in, wherever it stands: as a member, in a path or in a query. Also escaped.
constexpr std::array<std::string_view, 2> DeviceIdPrefixes{"ANDROID_ID:", "ANDROID_ID%3A"};

/// The length of the string literal that the text starts with.
std::size_t StringLength(std::string_view json) {
  std::size_t at = 1;
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  // An unclosed string, or one that ends in a backslash, would carry the count past the end.
  return std::min(at + 1, json.size());
}

/// The length of a member's value: up to the comma or bracket that ends it.
std::size_t ValueLength(std::string_view json) {
  std::size_t at = 0;
  // Strings are skipped whole, so a comma or bracket inside one does not count. From
  // :{"a":1,"b":2},"c" the length runs to the comma after the closing brace, where the depth is
  // back at 0.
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
  // With a body the signed lines are method, MD5, content type, path and date; without one they
  // are method, path and date.
  const std::string body =
      parts.Body.empty() ? "" : fmt::format("{}\n{}\n", crypto::ToHex(crypto::Md5(parts.Body)), parts.ContentType);
  return HMACSHA256(secret, fmt::format("{}\n{}{}\n{}", parts.Method, body, parts.Path, parts.Date));
}

std::string BuildAuthHeader(std::string_view appId, std::string_view sessionToken, std::string_view date,
                            std::string_view signature) {
  // A player's header reads id|session|token|date, and one without a session reads id|appId|date,
  // with the word appId standing literally.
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

std::string MaskDeviceIds(std::string_view text) {
  std::string masked;
  while (!text.empty()) {
    std::size_t at = text.npos;
    std::string_view prefix;
    for (const std::string_view candidate : DeviceIdPrefixes) {
      // Finds whichever prefix comes first; one that is not found gives npos, which is not below
      // at.
      if (const std::size_t found = text.find(candidate); found < at)
        std::tie(at, prefix) = std::tuple(found, candidate);
    }
    if (at == text.npos) break;
    masked += text.substr(0, at + prefix.size());
    text.remove_prefix(at + prefix.size());
    // The id ends at a quote, a separator, white space or the end of the text: ANDROID_ID:ab12?x=1
    // becomes ANDROID_ID:***?x=1.
    const std::size_t end = std::min(text.find_first_of("\"/?&#,;}] \t\r\n\\"), text.size());
    if (end > 0) masked += "***";
    text.remove_prefix(end);
  }
  return masked += text;
}

std::string MaskValues(std::string text, const std::vector<std::string>& values) {
  for (const std::string& value : values) {
    if (!value.empty()) text = text::ReplaceAll(text, value, "***");
  }
  return text;
}

std::string MaskSecrets(std::string_view json) {
  std::string masked;
  while (!json.empty()) {
    // A piece is a whole string literal or everything up to the next quote. It holds at least one
    // character, so the loop ends.
    const std::string_view piece = json.substr(0, json.front() == '"' ? StringLength(json) : json.find('"'));
    masked += piece;
    json.remove_prefix(piece.size());
    // The colon tells a member's name from a value: in {"a":"password"} nothing is masked, while
    // {"password":"x","a":1} becomes {"password":"***","a":1}.
    if (const std::string_view next = text::Trim(json); NamesSecret(piece) && next.starts_with(':')) {
      masked += R"(:"***")";
      // The value is measured from its colon, and an object or array goes as a whole.
      json = next.substr(ValueLength(next));
    }
  }
  return MaskDeviceIds(masked);
}

}  // namespace vorlix::dorrix::SecurityUtil
