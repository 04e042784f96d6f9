#include "modules/account/view/FBUpgradeView.h"

#include "ostrel/authentication/User.h"

namespace vorlix {

void FBUpgradeView::Inject(Container& container) {
  connected = container.Get<IUserModel>().User().HasFacebook();
  _presenter = container.Make<Presenter<FBUpgradeView>>();
  _presenter->RegisterView(*this);
  _subscriptions += button->Clicked.Subscribe([this] { ButtonClicked.Raise(); });
}

}  // namespace vorlix
