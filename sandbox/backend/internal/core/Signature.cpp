/*
 * Splits an Authorization header into its parts, recomputes the digest over the request, and reads
 * the signed date. The Take helpers eat a view from its front and move it on only when they
 * succeed, so their calls must follow the order of the text. Parse checks the form alone; whether
 * the digest matches is known only after Covers, and whether the date is real only after SignedAt.
 */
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

/// The number that the text starts with, of exactly so many digits; they are cut off.
std::optional<int> TakeDigits(std::string_view& text, std::size_t count) {
  if (text.size() < count) return std::nullopt;
  int number = 0;
  for (const char digit : text.substr(0, count)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  // Cut off only once every character has proved a digit; "07/" gives 7 and leaves "/".
  text.remove_prefix(count);
  return number;
}

bool TakeSeparator(std::string_view& text, char separator) {
  if (!text.starts_with(separator)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

// ORLUND1-HMAC-SHA256 Credentials:APP|appId|DATE Signature:DIGEST
// ORLUND1-HMAC-SHA256 Credentials:APP|session|TOKEN|DATE Signature:DIGEST
std::optional<Signature> Signature::Parse(std::string_view header) {
  // A header without the separator gives nothing, which also differs from the scheme's name and is
  // refused here.
  if (TakeUntil(header, " Credentials:") != "ORLUND1-HMAC-SHA256") return std::nullopt;
  const auto appId = TakeUntil(header, "|");
  const auto form = TakeUntil(header, "|");
  // The appId form carries no token, so it gets an empty one; nothing at all means that a
  // session's token was not closed by its separator.
  const auto token = form == "session" ? TakeUntil(header, "|") : "";
  const auto date = TakeUntil(header, " Signature:");
  if (!appId || (form != "session" && form != "appId") || !token || !date) return std::nullopt;
  return Signature{.AppId = *appId, .SessionToken = *token, .Date = *date, .Digest = header};
}

bool Signature::Covers(const HttpRequest& request, std::string_view path, std::string_view secret) const {
  // Without a body neither its hash nor its content type is signed: the text is then just the
  // method, the path and the date, each on its own line.
  const std::string content = request.Body.empty() ? ""
                                                   : fmt::format("{}\n{}\n", crypto::ToHex(crypto::Md5(request.Body)),
                                                                 FindHeader(request.Headers, "Content-Type"));
  const std::string signedText = fmt::format("{}\n{}{}\n{}", request.Method, content, path, Date);
  return crypto::EqualsInConstantTime(Digest, crypto::ToHex(crypto::HmacSha256(secret, signedText)));
}

std::optional<LocalTime> Signature::SignedAt() const {
  using namespace std::chrono;
  std::string_view text = Date;
  const auto day = TakeDigits(text, 2);
  // The separator must be taken before the digits behind it. A failed part leaves the text where
  // it was, and the test after the last part refuses the whole date.
  const auto month = TakeSeparator(text, '/') ? TakeDigits(text, 2) : std::nullopt;
  const auto year = TakeSeparator(text, '/') ? TakeDigits(text, 4) : std::nullopt;
  const auto hour = TakeSeparator(text, '-') ? TakeDigits(text, 2) : std::nullopt;
  const auto minute = TakeSeparator(text, '.') ? TakeDigits(text, 2) : std::nullopt;
  const auto second = TakeSeparator(text, '.') ? TakeDigits(text, 2) : std::nullopt;
  if (!day || !month || !year || !hour || !minute || !second || !text.empty()) return std::nullopt;
  const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                            std::chrono::day(static_cast<unsigned>(*day))};
  // Digits alone may still spell 31/04 or 24 hours, so both are ruled out before the date is
  // converted.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return LocalTime{local_days(date).time_since_epoch() + hours(*hour) + minutes(*minute) + seconds(*second)};
}

}  // namespace vorlix::sandbox::backend
