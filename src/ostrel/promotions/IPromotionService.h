// The promotions that are running, with their pictures. Each leaves the list when its time is up.
#pragma once

#include <map>

#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// The names are the keys of a promotion's pictures on the backend.
enum class ImageType { NONE, POPUP, SHOP, TILE };
constexpr auto NamesOf(ImageType) {
  return std::array{"NONE", "POPUP", "SHOP", "TILE"};
}

struct PromoAction {
  ActionType Type = ActionType::NONE;
  /// For a bonus, the percentage on top.
  int Value = 0;
};

struct Promotion {
  static constexpr char StoreTag[] = "STORE";

  /// Empty when the picture is missing or failed to load.
  Sprite Image(ImageType type) const { return Images.contains(type) ? Images.at(type) : Sprite(); }

  std::string Id;
  bool Enabled = false;
  int Priority = 0;
  UtcTime From;
  UtcTime To;
  PromoAction Action;
  std::map<ImageType, Sprite> Images;
  std::string Tag = StoreTag;
};

/// Every callback may be absent.
class IPromotionService {
public:
  using PromotionsCallback = Callback<const std::vector<Promotion>&>;

  virtual ~IPromotionService() = default;

  /// In the backend's order. Empty between a fetch's answer and the arrival of its pictures.
  virtual const std::vector<Promotion>& Promotions() const = 0;

  virtual void GetTodayPromotionsAsync(PromotionsCallback callback, Action errorCallback) = 0;
  /// Leaves the list as it is.
  virtual void GetPromotionByIdAsync(const std::string& id, Callback<const Promotion&> callback, Action error) = 0;

  /// Not raised when the list has become empty.
  Event<> PromosUpdated;
  Event<const std::string&> PromoEnded;
};

}  // namespace vorlix
