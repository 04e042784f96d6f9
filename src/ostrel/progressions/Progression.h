// A levelled counter that the backend keeps for each player, and the rewards that its levels carry.
#pragma once

#include "ostrel/store_products/StoreProduct.h"
#include "ostrel/utils/ServiceConfig.h"
#include "platform/runtime/Time.h"

namespace vorlix {

/// `DefaultId` is the progression that poker hands feed.
struct ProgressionsConfig : ServiceConfig {};

struct Progression {
  int Level = 0;
  int Total = 0;
  std::string Name;
  /// The amount that completes the level, and the amount reached within it.
  int Max = 0;
  int Current = 0;
  /// From 0 to 100, as a decimal text.
  std::string Percentage;
  /// What the last contribution did: "up" or "done" gained a level, "down" lost one.
  std::string Action;
};

class RewardProduct : public BaseStoreProduct {
public:
  explicit RewardProduct(Fields fields) : BaseStoreProduct(std::move(fields)) {}
};

/// A reward of chips or gold.
class VlxRewardProduct final : public RewardProduct {
public:
  using RewardProduct::RewardProduct;

  std::string BalanceType() const { return GetStringAttribute("balanceType"); }
  std::int64_t BalanceAmount() const { return GetLongAttribute("balanceAmount"); }
};

struct RewardModel {
  std::string RewardId;
  UtcTime ExpireDate;
  /// Null when the product could not be read.
  std::shared_ptr<const RewardProduct> Product;
  std::string Type;
  std::string Status;
};

/// The "progressions" attribute of a profile.
struct ProgressionsDTO {
  static constexpr char LevelKey[] = "global-vlx";

  std::string Level;
};

/// The parameters of the popup "LevelUp_popup".
struct LevelUpPopupParams {
  int Level = 0;
  std::int64_t Chips = 0;
  std::int64_t Gold = 0;
};

}  // namespace vorlix
