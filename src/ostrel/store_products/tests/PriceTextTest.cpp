/*
 * Checks the text of prices and grouped amounts, including cents that round up to a whole dollar
 * and a negative amount.
 */
#include "ostrel/store_products/StoreProduct.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

TEST(PriceTextTest, WritesDollarsWithGroupedThousandsAndRoundedCents) {
  // 0.995 becomes 100 cents and carries into the dollars; 4.05 needs its cents padded to two
  // digits.
  const std::vector<std::tuple<double, int, std::string>> cases{
      {4.99, 2, "$4.99"},       {12.5, 2, "$12.50"}, {4.05, 2, "$4.05"},        {0.995, 2, "$1.00"},
      {1234.5, 2, "$1,234.50"}, {19.0, 0, "$19"},    {1234567, 0, "$1,234,567"}};
  for (const auto& [amount, decimals, text] : cases) EXPECT_EQ(FormatDollars(amount, decimals), text) << amount;
  EXPECT_EQ(GroupThousands(999), "999");
  EXPECT_EQ(GroupThousands(1000), "1,000");
  EXPECT_EQ(GroupThousands(-1234567), "-1,234,567");
}

}  // namespace
}  // namespace vorlix
