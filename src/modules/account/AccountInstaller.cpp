#include "modules/account/AccountInstaller.h"

#include "modules/account/KstUser.h"
#include "modules/account/internal/FBUpgradePresenter.h"
#include "modules/account/internal/KSTAndroidNativeInterface.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/social_login/LocalSocialLogin.h"

namespace vorlix {

void AccountInstaller::InstallBindings(Container& container) const {
  container.Bind<KstUser>().As<IKstUser, IUser>();
  container.Bind<UserModel>().As<IUserModel>();
  container.Bind<KSTAndroidNativeInterface>().As<INativeInterface>();
  container.Bind<LocalSocialLogin>("SocialLoginSheet").As<ISocialLogin>();
  container.Bind<FBUpgradePresenter>().As<Presenter<FBUpgradeView>>().Transient();
}

}  // namespace vorlix
