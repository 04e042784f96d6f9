#include "modules/account/view/PlayerNameView.h"

#include "modules/account/KstUser.h"

namespace vorlix {

void PlayerNameView::Inject(Container& container) {
  IKstUser& user = container.Get<IKstUser>();
  nickname = user.Nickname();
  _subscriptions += user.ProfileUpdated.Subscribe([this, &user] { nickname = user.Nickname(); });
}

}  // namespace vorlix
