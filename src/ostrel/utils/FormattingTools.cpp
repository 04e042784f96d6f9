/*
 * Writes coin amounts, dollars and ordinals for display. The short forms meet in ShortForm, which
 * tries the units from the largest down and passes the first that fits to InUnit, or falls back to
 * the comma form.
 */
#include "ostrel/utils/FormattingTools.h"

#include <fmt/format.h>

#include <cmath>

namespace vorlix::FormattingTools {
namespace {

struct Unit {
  std::int64_t size;
  char letter;
};

// Must stay in descending order, because ShortForm takes the first unit that fits.
constexpr Unit Units[] = {{T, 'T'}, {B, 'B'}, {M, 'M'}, {K, 'K'}};

/// In integers, so that a half rounds up whatever its binary form.
std::string InUnit(std::int64_t amount, Unit unit, DecimalAmount decimalAmount) {
  const int places = decimalAmount == DecimalAmount::Double ? 2 : 1;
  const int stepsPerUnit = places == 2 ? 100 : 10;
  const std::int64_t step = unit.size / stepsPerUnit;
  // Counts steps of the last decimal shown. For 1,150 in K with one place a step is 100, so 11
  // steps with 50 left over become 12, written "1.2K".
  const std::int64_t steps = amount / step + (amount % step * 2 >= step ? 1 : 0);

  // The padding keeps zeros after the dot: 1,205 steps of a hundredth give "12.05".
  std::string number = fmt::format("{}.{:0{}}", steps / stepsPerUnit, steps % stepsPerUnit, places);
  while (number.ends_with('0')) number.pop_back();
  // The dot stops the loop above, so zeros of the whole part survive: "100.0" becomes "100." and
  // then "100".
  if (number.ends_with('.')) number.pop_back();
  return number + unit.letter;
}

std::string ShortForm(std::int64_t amount, std::int64_t largestUnit, DecimalAmount decimalAmount, int order) {
  for (const Unit unit : Units) {
    // `order` is compared with whole units, before rounding: 9,999 holds 9 thousands and fails an
    // order of 10, while 999,999,999 stays in millions and rounds to "1000M". Negative amounts fit
    // no unit and get commas.
    if (unit.size > largestUnit || amount < 0 || amount / unit.size < order) continue;
    return InUnit(amount, unit, decimalAmount);
  }
  return FormatCoins(amount);
}

}  // namespace

std::string FormatCoins(std::int64_t amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Working from the right keeps the positions still to come valid, and the limit prevents a comma
  // straight after the minus sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatCoins(std::int64_t amount, CoinFormat format, DecimalAmount decimalAmount) {
  switch (format) {
    case CoinFormat::M_K_C: return FormatMKC(amount, decimalAmount);
    case CoinFormat::B_M_K_C: return FormatBMKC(amount, decimalAmount);
    case CoinFormat::T_B_M_K_C: return FormatTBMKC(amount, decimalAmount);
    case CoinFormat::TenT_TenB_TenM_TenK_C: return FormatTBMKC(amount, decimalAmount, 10);
    case CoinFormat::PlainOver10K: return FormatPlainOver10K(amount);
    case CoinFormat::CommaOver10KWithMillionsShortHand:
      return FormatCommaOver10KWithMillionsShortHand(amount, decimalAmount);
    // Plain and Commas both end here, so both are written with commas.
    default: return FormatCoins(amount);
  }
}

std::string FormatDollars(double amount) {
  // Rounding works on the magnitude and the sign is put back in front, so -1.5 gives "-$1.50".
  const std::int64_t cents = std::llround(std::abs(amount) * 100);
  return fmt::format("{}${}.{:02}", amount < 0 ? "-" : "", FormatCoins(cents / 100), cents % 100);
}

std::string FormatMKC(std::int64_t amount, DecimalAmount decimalAmount, int order) {
  return ShortForm(amount, M, decimalAmount, order);
}

std::string FormatBMKC(std::int64_t amount, DecimalAmount decimalAmount, int order) {
  return ShortForm(amount, B, decimalAmount, order);
}

std::string FormatTBMKC(std::int64_t amount, DecimalAmount decimalAmount, int order) {
  return ShortForm(amount, T, decimalAmount, order);
}

std::string FormatPlainOver10K(std::int64_t amount) {
  // Negative amounts are below the limit too, so -20,000 becomes "-20000".
  return amount < 10 * K ? std::to_string(amount) : FormatCoins(amount);
}

std::string FormatCommaOver10KWithMillionsShortHand(std::int64_t amount, DecimalAmount decimalAmount) {
  return amount < M ? FormatPlainOver10K(amount) : FormatMKC(amount, decimalAmount);
}

std::string Ordinal(int num) {
  if (num < 1) return "";
  // Tested before the last digit, so that 11 and 111 don't end in "st".
  if (num % 100 >= 11 && num % 100 <= 13) return "th";
  switch (num % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string IntToOrdinal(int num) {
  return std::to_string(num) + Ordinal(num);
}

}  // namespace vorlix::FormattingTools
