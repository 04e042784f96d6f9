#include "dorrix/utils/UtilGuest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace vorlix::dorrix::UtilGuest {
namespace {

/// Part of the format: whoever reads a scrambled value needs the same table.
constexpr std::array<std::uint64_t, 16> DigitOffsets{7, 2, 13, 4, 9, 15, 1, 10, 6, 12, 3, 8, 14, 5, 11, 0};

std::string GetCleanSeed(std::string_view seed) {
  std::string clean(seed);
  std::erase_if(clean, [](unsigned char c) { return !std::isalnum(c); });
  return clean;
}

}  // namespace

std::int64_t CheckRangeInclusive(std::int64_t value, std::optional<std::int64_t> min, std::optional<std::int64_t> max,
                                 std::string_view name) {
  if (min && value < *min) throw std::out_of_range(fmt::format("Value must be >= {} ({})", *min, name));
  if (max && value > *max) throw std::out_of_range(fmt::format("Value must be <= {} ({})", *max, name));
  return value;
}

std::int64_t Munge(std::int64_t dataValue, int bytesToUse) {
  CheckRangeInclusive(bytesToUse, 6, 8, "bytesToUse");
  std::uint64_t result = 0;
  for (int place = 0; place < 2 * bytesToUse; ++place, dataValue >>= 4) {
    result = result << 4 | ((static_cast<std::uint64_t>(dataValue) + DigitOffsets[place]) & 0xF);
  }
  return static_cast<std::int64_t>(result);
}

std::string ReverseString(std::string_view text) {
  std::string reversed;
  for (std::size_t start = text.size(); start-- > 0;) {
    const bool continuesCharacter = (text[start] & 0xC0) == 0x80;
    if (continuesCharacter && start > 0) continue;
    reversed += text.substr(start);
    text = text.substr(0, start);
  }
  return reversed;
}

MungeResult GetMungeResult(std::string_view seed) {
  const std::string digits = ReverseString(GetCleanSeed(seed));
  std::uint64_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    throw std::invalid_argument("The seed is not a hexadecimal number of 64 bits");
  }
  const auto value = static_cast<std::int64_t>(bits);
  const auto scrambled = static_cast<std::uint64_t>(Munge(value, static_cast<int>(digits.size() + 1) / 2));
  return {fmt::format("{:0{}X}", scrambled, digits.size()), value};
}

}  // namespace vorlix::dorrix::UtilGuest
