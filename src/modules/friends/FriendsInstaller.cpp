/*
 * Registers the friends service under its interface, and the card's presenter as transient so that
 * cards do not share one.
 */
#include "modules/friends/FriendsInstaller.h"

#include "modules/friends/internal/FriendsService.h"

namespace vorlix {

void FriendsInstaller::InstallBindings(Container& container) const {
  container.Bind<FriendsService>().As<IFriendsService>();
  container.Bind<MenuFriendsCardPresenter>().As<Presenter<MenuFriendsCardView>>().Transient();
}

}  // namespace vorlix
