#include "debug/bug_reporter/Redaction.h"

#include <cctype>

namespace vorlix {
namespace {

constexpr std::string_view Redaction = "[redacted]";

bool IsAlphanumeric(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsBase64Digit(char c) {
  return IsAlphanumeric(c) || c == '+' || c == '/';
}

/// The length of the secret-shaped word that starts at `at`, or 0: JSON in Base64 (a receipt as it is sent) or a token
/// made of such parts, 32 or more hexadecimal digits (a session token), or 80 or more Base64 digits (a signature).
std::size_t SecretShapeAt(std::string_view text, std::size_t at) {
  if (at > 0 && IsAlphanumeric(text[at - 1])) return 0;
  const auto runOf = [&](auto belongs) {
    std::size_t end = at;
    while (end < text.size() && belongs(text[end])) ++end;
    return end - at;
  };
  if (text.substr(at).starts_with("eyJ")) {
    const std::size_t length =
        runOf([](char c) { return IsBase64Digit(c) || c == '-' || c == '_' || c == '=' || c == '.'; });
    if (length >= 9) return length;
  }
  const std::size_t hex = runOf([](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  if (hex >= 32 && (at + hex == text.size() || !IsAlphanumeric(text[at + hex]))) return hex;
  std::size_t base64 = runOf(IsBase64Digit);
  if (base64 < 80) return 0;
  for (int padding = 0; padding < 2 && at + base64 < text.size() && text[at + base64] == '='; ++padding) ++base64;
  return base64;
}

/// Replaces every piece that begins with `open` and ends with the first `close` after `inside`, which it holds.
void RedactEnclosing(std::string& text, std::string_view inside, char open, char close) {
  for (std::size_t at = text.find(inside); at != text.npos; at = text.find(inside, at)) {
    const std::size_t start = text.rfind(open, at);
    const std::size_t end = text.find(close, at);
    if (start == text.npos || end == text.npos) {
      at += inside.size();
      continue;
    }
    text.replace(start, end + 1 - start, Redaction);
    at = start + Redaction.size();
  }
}

/// Secrets by their shape, for those that are no longer current: the tokens of earlier sessions, receipts and keys.
/// Some harmless long digests go with them.
std::string WithoutSecretShapes(std::string text) {
  for (std::size_t at = text.find("-----BEGIN "); at != text.npos; at = text.find("-----BEGIN ", at)) {
    const std::size_t last = text.find("-----END ", at);
    const std::size_t end = last == text.npos ? text.npos : text.find("-----", last + 9);
    text.replace(at, end == text.npos ? text.npos : end + 5 - at, Redaction);
    at += Redaction.size();
  }
  // A receipt as the billing kit gives it.
  RedactEnclosing(text, R"("transactionId")", '{', '}');
  std::string redacted;
  redacted.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = SecretShapeAt(text, at)) {
      redacted += Redaction;
      at += length;
    } else {
      redacted += text[at++];
    }
  }
  return redacted;
}

}  // namespace

std::string WithoutSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (std::size_t at = text.find(secret); at != text.npos; at = text.find(secret, at))
      text.replace(at, secret.size(), Redaction);
  }
  return WithoutSecretShapes(std::move(text));
}

}  // namespace vorlix
