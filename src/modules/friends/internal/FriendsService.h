// The friends switch, and the presenter of the menu's friends card.
#pragma once

#include "modules/friends/IFriendsService.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class MenuFriendsCardView;

class FriendsService final : public Feature, public IFriendsService {
public:
  static constexpr char FriendsFeatureConfig[] = "friends.isEnabled";

  FriendsService() : Feature(FriendsFeatureConfig) {}
};

class MenuFriendsCardPresenter final : public Presenter<MenuFriendsCardView> {
public:
  explicit MenuFriendsCardPresenter(IFriendsService& friends) : Friends(friends) {}

  IFriendsService& Friends;
};

}  // namespace vorlix
