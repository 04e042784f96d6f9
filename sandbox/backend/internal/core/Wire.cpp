/*
 * Turns JSON values into response bodies, and makes the page envelopes, dates and ids that go into
 * them. Written walks a value recursively and hands floating-point numbers to PlainNumber, since
 * the library's own dump may use an exponent.
 */
#include "sandbox/backend/internal/core/Wire.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <charconv>

namespace vorlix::sandbox {
namespace {

std::string PlainNumber(double number) {
  std::array<char, 400> digits{};  // The longest double takes 327.
  const char* const end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
  const std::string text(digits.cbegin(), end);
  // Keeps a whole float recognisable as one: 5.0 comes out of to_chars as "5" and is written
  // "5.0".
  return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string Written(const Json& value) {
  if (value.is_number_float()) return PlainNumber(value);
  // A message may quote bytes of a path that are not UTF-8.
  if (value.is_primitive()) return value.dump(-1, ' ', false, Json::error_handler_t::replace);

  std::vector<std::string> members;
  for (const auto& member : value.items()) {
    // The key goes through Written as a JSON string, which quotes and escapes it.
    members.push_back((value.is_object() ? Written(member.key()) + ':' : "") + Written(member.value()));
  }
  return value.is_object() ? fmt::format("{{{}}}", fmt::join(members, ","))
                           : fmt::format("[{}]", fmt::join(members, ","));
}

}  // namespace

HttpResponse JsonResponse(Status status, const Json& body) {
  return {.Status = static_cast<int>(status), .Body = Written(body), .Headers = {{"Content-Type", "application/json"}}};
}

Json PageOf(Json items) {
  // Counted before the items are moved into the answer.
  const std::size_t count = items.size();
  return {{"skip", 0}, {"limit", count}, {"count", count}, {"total", count}, {"data", std::move(items)}};
}

std::string IsoDate(UtcTime time) {
  return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(ToUnixSeconds(time)), ToUnixMilliseconds(time) % 1000);
}

std::string NewId(IRandom& random) {
  // Keeps 32 bits, which fill 8 digits; the second draw's 64 bits fill the other 16.
  const std::uint64_t head = random.NextBits() >> 32;
  return fmt::format("{:08x}{:016x}", head, random.NextBits());
}

}  // namespace vorlix::sandbox
