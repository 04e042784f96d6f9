/*
 * Walks the pattern from the left, taking an escaped character, a quoted text or a run of one
 * repeated character at a time; Field turns each run into digits or literal text.
 */
#include "ostrel/utils/TimeSpanFormat.h"

#include <fmt/format.h>

namespace vorlix {
namespace {

std::string Field(std::chrono::milliseconds span, char letter, std::size_t width) {
  // This type holds the magnitude, which is why a negative span shows no sign. Its hours don't
  // wrap at a day: 76 hours give 3 for d and 4 for h.
  const std::chrono::hh_mm_ss parts(span);
  const auto padded = [width](std::int64_t number) { return fmt::format("{:0{}}", number, width); };
  switch (letter) {
    case 'd': return padded(parts.hours().count() / 24);
    case 'h': return padded(parts.hours().count() % 24);
    case 'm': return padded(parts.minutes().count());
    case 's': return padded(parts.seconds().count());
    // Decimals are cut, not rounded: 990 ms with a single f gives "9".
    case 'f': return fmt::format("{:03}0000", parts.subseconds().count()).substr(0, width);
    case '%': return {};
    default: return std::string(width, letter);
  }
}

}  // namespace

std::string FormatTimeSpan(std::chrono::milliseconds span, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t length = 0;
    if (first == '\\') {
      text += pattern.substr(1, 1);
      length = 2;
    } else if (first == '\'' || first == '"') {
      // Without a closing quote, the rest of the pattern is literal.
      const std::size_t closing = std::min(pattern.find(first, 1), pattern.size());
      text += pattern.substr(1, closing - 1);
      length = closing + 1;
    } else {
      length = std::min(pattern.find_first_not_of(first), pattern.size());
      text += Field(span, first, length);
    }
    // After an unclosed quote or a final backslash the length is one too many, hence the limit.
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

}  // namespace vorlix
