// Scrambles the digits of a guest's seed. It hides a pattern and is no cipher.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlix::dorrix::UtilGuest {

/// The value, or a std::out_of_range that names it.
std::int64_t CheckRangeInclusive(std::int64_t value, std::optional<std::int64_t> min, std::optional<std::int64_t> max,
                                 std::string_view name);

/// Reverses the hexadecimal digits of the lowest 6 to 8 bytes, shifting each by an amount that depends on its place.
std::int64_t Munge(std::int64_t dataValue, int bytesToUse = 6);

/// Reverses the characters, not the bytes.
std::string ReverseString(std::string_view text);

struct MungeResult {
  /// In upper-case hexadecimal, at least as long as the seed's digits.
  std::string Scrambled;
  /// The number before it was scrambled: the seed's digits in reverse.
  std::int64_t Value = 0;
};

/// Takes 11 to 16 hexadecimal digits, with any punctuation between them; throws for anything else.
MungeResult GetMungeResult(std::string_view seed);

}  // namespace vorlix::dorrix::UtilGuest
