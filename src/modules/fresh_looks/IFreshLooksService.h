// The looks shop's list: the avatar looks on sale and those the player owns, and choosing the one to wear.
#pragma once

#include <memory>
#include <vector>

#include "modules/catalogue/CatalogueProducts.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

class IFreshLooksDataModel {
public:
  virtual ~IFreshLooksDataModel() = default;

  virtual const std::shared_ptr<AvatarProduct>& Product() const = 0;
  virtual bool Owned() const = 0;
  virtual void SetOwned(bool owned) = 0;
};

using FreshLookPtr = std::shared_ptr<IFreshLooksDataModel>;

class FreshLooksDataModel final : public IFreshLooksDataModel {
public:
  FreshLooksDataModel(std::shared_ptr<AvatarProduct> product, bool owned)
      : _product(std::move(product)), _owned(owned) {}

  const std::shared_ptr<AvatarProduct>& Product() const override { return _product; }
  bool Owned() const override { return _owned; }
  void SetOwned(bool owned) override { _owned = owned; }

  /// Negative, zero or positive, as this look comes before, with or after the other in the shop: by rank, chips before
  /// gold, then by price and by name ignoring case.
  int CompareTo(const IFreshLooksDataModel& other) const;

private:
  std::shared_ptr<AvatarProduct> _product;
  bool _owned;
};

/// The shop's order, for `std::ranges::sort`.
bool ComesBefore(const FreshLookPtr& left, const FreshLookPtr& right);

class IFreshLooksService {
public:
  virtual ~IFreshLooksService() = default;

  /// Sorted, and replaced by each fetch.
  virtual const std::vector<FreshLookPtr>& FreshLooks() const = 0;
  virtual void FetchFreshLooks(Action callback, Action errorCallback) = 0;
  /// Saves the look in the player's profile.
  virtual void SelectFreshLook(const std::string& id, const std::string& name, const std::string& theme,
                               Action callback, Action errorCallback) = 0;
};

}  // namespace vorlix
