// Between UTF-8, which the game uses, and the UTF-16 units that JSON escapes name.
#pragma once

#include <string>
#include <string_view>

namespace vorlix::dorrix::unicode {

inline constexpr char32_t Replacement = 0xFFFD;
inline constexpr char32_t FirstHighSurrogate = 0xD800;
inline constexpr char32_t FirstLowSurrogate = 0xDC00;
inline constexpr char32_t FirstPaired = 0x10000;

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >> 10 == FirstHighSurrogate >> 10;
}

constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >> 10 == FirstLowSurrogate >> 10;
}

/// Half of a surrogate pair becomes the replacement character.
void Append(std::string& utf8, char32_t codePoint);

/// Removes the first code point from a text that is not empty. A broken sequence is the replacement character.
char32_t Take(std::string_view& utf8);

}  // namespace vorlix::dorrix::unicode
