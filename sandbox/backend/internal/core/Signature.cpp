#include "sandbox/backend/internal/core/Signature.h"

#include <fmt/format.h>

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox::backend {
namespace {

/// Cuts off the text up to the separator, and the separator with it.
std::optional<std::string_view> TakeUntil(std::string_view& text, std::string_view separator) {
  const std::size_t end = text.find(separator);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end + separator.size());
  return taken;
}

}  // namespace

// ORLUND1-HMAC-SHA256 Credentials:APP|appId|DATE Signature:DIGEST
// ORLUND1-HMAC-SHA256 Credentials:APP|session|TOKEN|DATE Signature:DIGEST
std::optional<Signature> Signature::Parse(std::string_view header) {
  if (TakeUntil(header, " Credentials:") != "ORLUND1-HMAC-SHA256") return std::nullopt;
  const auto appId = TakeUntil(header, "|");
  const auto form = TakeUntil(header, "|");
  const auto token = form == "session" ? TakeUntil(header, "|") : "";
  const auto date = TakeUntil(header, " Signature:");
  if (!appId || (form != "session" && form != "appId") || !token || !date) return std::nullopt;
  return Signature{.AppId = *appId, .SessionToken = *token, .Date = *date, .Digest = header};
}

bool Signature::Covers(const HttpRequest& request, std::string_view path, std::string_view secret) const {
  const std::string content = request.Body.empty() ? ""
                                                   : fmt::format("{}\n{}\n", crypto::ToHex(crypto::Md5(request.Body)),
                                                                 FindHeader(request.Headers, "Content-Type"));
  const std::string signedText = fmt::format("{}\n{}{}\n{}", request.Method, content, path, Date);
  return crypto::EqualsInConstantTime(Digest, crypto::ToHex(crypto::HmacSha256(secret, signedText)));
}

}  // namespace vorlix::sandbox::backend
