/*
 * Puts the looks in their shop order and fills the mock service with made-up ones. CompareTo()
 * goes through its criteria in turn and the first difference decides; ComesBefore() turns its sign
 * into the less-than that standard sorts take. The mock builds its list in the order of the
 * numbers, without sorting it, and then calls back.
 */
#include <fmt/format.h>

#include <algorithm>

#include "modules/fresh_looks/FreshLooksServiceMock.h"

namespace vorlix {
namespace {

constexpr char Gold[] = "gold";

// The unsigned char matters: std::tolower is undefined for a negative char, which a UTF-8 byte can
// be.
std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <class T>
int Order(const T& left, const T& right) {
  // Needs only `<`. For booleans false is the lower, so "is gold" against "is not gold" gives 1.
  return left < right ? -1 : right < left ? 1 : 0;
}

}  // namespace

int FreshLooksDataModel::CompareTo(const IFreshLooksDataModel& other) const {
  const AvatarProduct& mine = *_product;
  const AvatarProduct& theirs = *other.Product();
  if (const int rank = Order(mine.AvatarRank(), theirs.AvatarRank())) return rank;
  // Used for a product without a price. It is a named local because the references below may bind
  // to it.
  const ProductPrice none{};
  const ProductPrice& myPrice = mine.Price() ? *mine.Price() : none;
  const ProductPrice& theirPrice = theirs.Price() ? *theirs.Price() : none;
  // Gold comes after every other currency; two others are alike here, so that the order stays one order.
  if (const int gold = Order(myPrice.currencyCode == Gold, theirPrice.currencyCode == Gold)) return gold;
  if (const int price = Order(myPrice.amount, theirPrice.amount)) return price;
  return Order(Lowered(mine.AvatarName()), Lowered(theirs.AvatarName()));
}

bool ComesBefore(const FreshLookPtr& left, const FreshLookPtr& right) {
  // The cast is unchecked, so the left look must be a FreshLooksDataModel.
  return static_cast<const FreshLooksDataModel&>(*left).CompareTo(*right) < 0;
}

void FreshLooksServiceMock::FetchFreshLooks(Action callback, Action /*errorCallback*/) {
  _looks.clear();
  for (int n = 1; n <= 20; ++n) {
    const std::string name = fmt::format("Avatar{}", n);
    // Amounts run 0, 10, 20, 30 and start again: n = 1 gives 4 % 4 * 10 = 0 in gold, n = 2 gives 5
    // % 4 * 10 = 10 in chips.
    const ProductPrice price{.currencyType = ProductPrice::CurrencyType::VIRTUAL,
                             .currencyCode = n % 2 == 1 ? "gold" : "chip",
                             .amount = static_cast<double>((n + 3) % 4 * 10)};
    auto product = std::make_shared<AvatarProduct>(BaseStoreProduct::Fields{
        .Name = name,
        .Prices = {price},
        .Attributes = std::make_shared<const Json>(Json{{AvatarProduct::Attributes::AvatarName, name}})});
    _looks.push_back(std::make_shared<FreshLooksDataModel>(std::move(product), n % 2 == 0));
  }
  Call(callback);
}

}  // namespace vorlix
