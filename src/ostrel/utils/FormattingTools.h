// How amounts and ranks are written for the player.
#pragma once

#include <cstdint>
#include <string>

namespace vorlix {

enum class CoinFormat {
  Plain,
  M_K_C,
  PlainOver10K,
  CommaOver10KWithMillionsShortHand,
  Commas,
  B_M_K_C,
  TenT_TenB_TenM_TenK_C,
  T_B_M_K_C,
};

/// At most one decimal place, or at most two.
enum class DecimalAmount { Single, Double };

namespace FormattingTools {

inline constexpr std::int64_t K = 1'000;
inline constexpr std::int64_t M = 1'000 * K;
inline constexpr std::int64_t B = 1'000 * M;
inline constexpr std::int64_t T = 1'000 * B;

/// "1,234,567".
std::string FormatCoins(std::int64_t amount);
std::string FormatCoins(std::int64_t amount, CoinFormat format, DecimalAmount decimalAmount = DecimalAmount::Single);

/// "$1,234.50".
std::string FormatDollars(double amount);

/// The short forms, such as "12.3K". A letter is used from `order` of its unit upwards.
std::string FormatMKC(std::int64_t amount, DecimalAmount decimalAmount = DecimalAmount::Single, int order = 1);
std::string FormatBMKC(std::int64_t amount, DecimalAmount decimalAmount = DecimalAmount::Single, int order = 1);
std::string FormatTBMKC(std::int64_t amount, DecimalAmount decimalAmount = DecimalAmount::Single, int order = 1);

/// "9999", but "10,000".
std::string FormatPlainOver10K(std::int64_t amount);
std::string FormatCommaOver10KWithMillionsShortHand(std::int64_t amount,
                                                    DecimalAmount decimalAmount = DecimalAmount::Single);

/// The suffix alone, such as "nd"; empty below 1.
std::string Ordinal(int num);
std::string IntToOrdinal(int num);

}  // namespace FormattingTools
}  // namespace vorlix
