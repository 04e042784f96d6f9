// The looks of the store's avatar category, merged with the player's inventory; a chosen look goes to the profile.
#pragma once

#include "modules/fresh_looks/IFreshLooksService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/store/IStoreService.h"

namespace vorlix {

// Keeps references to its four collaborators, which must outlive it. Before the first successful
// fetch the list is empty.
class FreshLooksService final : public IFreshLooksService {
public:
  static constexpr char AvatarsCategoryIdKey[] = "avatars.categoryKey";

  FreshLooksService(IAuthenticationService& authentication, IFeatureConfigModel& featureConfig, IStoreService& store,
                    IUserModel& userModel)
      : _authentication(authentication), _featureConfig(featureConfig), _store(store), _userModel(userModel) {}

  const std::vector<FreshLookPtr>& FreshLooks() const override { return _looks; }
  void FetchFreshLooks(Action callback, Action errorCallback) override;
  void SelectFreshLook(const std::string& id, const std::string& name, const std::string& theme, Action callback,
                       Action errorCallback) override;

private:
  // Takes owned looks from the inventory and adds those of the category whose SKU isn't there,
  // then replaces the list.
  void Merge(const StoreProducts& category, const StoreProducts& inventory);

  IAuthenticationService& _authentication;
  IFeatureConfigModel& _featureConfig;
  IStoreService& _store;
  IUserModel& _userModel;
  // FreshLooks() hands out a reference to this vector, so a fetch invalidates iterators into it;
  // copy a FreshLookPtr to keep a look.
  std::vector<FreshLookPtr> _looks;
  // Declared last and so destroyed first, before the list that the guarded callbacks write to.
  Lifetime _lifetime;
};

}  // namespace vorlix
