/*
 * Encodes and decodes one code point at a time. Both directions use the same table and the same
 * scalar test, so surrogates and values beyond 0x10FFFF come out as the replacement character.
 */
#include "dorrix/json/internal/Unicode.h"

#include <array>
#include <bit>

namespace vorlix::dorrix::unicode {
namespace {

/// By the number of bytes that follow the first: the lowest code point that needs them.
constexpr std::array<char32_t, 4> Lowest{0, 0x80, 0x800, FirstPaired};

bool IsScalar(char32_t codePoint) {
  return codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
}

}  // namespace

void Append(std::string& utf8, char32_t codePoint) {
  if (!IsScalar(codePoint)) codePoint = Replacement;
  constexpr std::array<char32_t, 4> leads{0, 0xC0, 0xE0, 0xF0};
  // Counts down to the shortest form; Lowest[0] is 0, which ends the loop. 0xE9 stops at 1 and
  // gives the bytes C3 A9.
  int following = 3;
  while (codePoint < Lowest[following]) --following;
  utf8 += static_cast<char>(leads[following] | codePoint >> 6 * following);
  while (following-- > 0) utf8 += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

char32_t Take(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A continuation byte without a lead has length 1.
  if (length == 1 || length > 4) return Replacement;

  char32_t codePoint = lead & 0x7F >> length;
  for (int taken = 1; taken < length; ++taken) {
    // The byte that does not fit is left for the next call: E2 41 gives the replacement character,
    // then "A".
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return Replacement;
    codePoint = codePoint << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes need.
  return codePoint >= Lowest[length - 1] && IsScalar(codePoint) ? codePoint : Replacement;
}

}  // namespace vorlix::dorrix::unicode
