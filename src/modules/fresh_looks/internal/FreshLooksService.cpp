/*
 * Builds the shop's list from two store requests and writes a chosen look to the player's profile.
 * A fetch asks for the category first and for the inventory once that has come; Merge() then joins
 * and sorts the two, and the caller is told last, when FreshLooks() is already new. A failure of
 * either request logs an exception, calls the error callback and leaves the former list in place.
 * Callbacks are guarded by `_lifetime`, so an answer that comes after the service is gone reaches
 * nobody.
 */
#include "modules/fresh_looks/internal/FreshLooksService.h"

#include "modules/account/KstUser.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {
namespace {

struct FreshLooksFetchException : std::runtime_error {
  FreshLooksFetchException() : std::runtime_error("FreshLooksFetchException") {}
};
struct FreshLooksSelectException : std::runtime_error {
  FreshLooksSelectException() : std::runtime_error("FreshLooksSelectException") {}
};

const std::map<std::string, std::string> InventoryQuery{
    {"query", "{'items.attributeSet._id':'MobileAvatarAttributes'}"}, {"limit", "300"}};

}  // namespace

void FreshLooksService::FetchFreshLooks(Action callback, Action errorCallback) {
  const std::string categoryKey = _featureConfig.GetConfigValueString(AvatarsCategoryIdKey);
  // Shared by both requests. The second starts only when the first has succeeded, so a fetch
  // reports one failure at most.
  const auto failed = [errorCallback] {
    OrlundLog::LogHandledException(FreshLooksFetchException());
    Call(errorCallback);
  };
  _store.GetStoreProductsByCategoryAsync(
      categoryKey, _lifetime.Guard([this, callback, failed](const StoreProducts& category) {
        // `category` is captured by value, because the reference belongs to the first callback and
        // this one may run later.
        _store.GetInventory(InventoryQuery, _lifetime.Guard([this, callback, category](const StoreProducts& inventory) {
          Merge(category, inventory);
          Call(callback);
        }),
                            _lifetime.Guard(failed));
      }),
      _lifetime.Guard(failed));
}

void FreshLooksService::Merge(const StoreProducts& category, const StoreProducts& inventory) {
  std::vector<FreshLookPtr> looks;
  for (const StoreProductPtr& item : inventory) {
    // The inventory can hold other kinds of product, such as currency packs; the cast gives null
    // for them.
    if (auto look = std::dynamic_pointer_cast<AvatarProduct>(item)) {
      looks.push_back(std::make_shared<FreshLooksDataModel>(std::move(look), true));
    }
  }
  for (const StoreProductPtr& product : category) {
    // Matched by SKU, so a look in both lists appears once, as the inventory's copy with the
    // inventory's price.
    const bool owned =
        std::ranges::any_of(inventory, [&](const StoreProductPtr& item) { return item->Sku() == product->Sku(); });
    auto look = std::dynamic_pointer_cast<AvatarProduct>(product);
    if (!owned && look) looks.push_back(std::make_shared<FreshLooksDataModel>(std::move(look), false));
  }
  // Looks that compare equal keep their order, owned before unowned. Each was made above as a
  // FreshLooksDataModel, which ComesBefore() relies on.
  std::ranges::stable_sort(looks, ComesBefore);
  _looks = std::move(looks);
}

void FreshLooksService::SelectFreshLook(const std::string& id, const std::string& name, const std::string& theme,
                                        Action callback, Action errorCallback) {
  // Id, name and theme go in one update, so that the profile doesn't mix two looks.
  const Json profile{{KstUser::Attributes::Avatar, id},
                     {KstUser::Attributes::AvatarName, name},
                     {KstUser::Attributes::AvatarTheme, theme}};
  _authentication.UpdateProfile(_userModel, profile, _lifetime.Guard([callback] { Call(callback); }),
                                _lifetime.Guard([errorCallback] {
                                  OrlundLog::LogHandledException(FreshLooksSelectException());
                                  Call(errorCallback);
                                }));
}

}  // namespace vorlix
