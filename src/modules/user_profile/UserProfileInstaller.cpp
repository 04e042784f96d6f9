/*
 * Binds the profile service under its interface and passes it the key that decides whether it is
 * active.
 */
#include "modules/user_profile/UserProfileInstaller.h"

#include "modules/user_profile/internal/UserProfileService.h"

namespace vorlix {

void UserProfileInstaller::InstallBindings(Container& container) const {
  container.Bind<UserProfileService>(IsActiveKey).As<IUserProfileService>();
}

}  // namespace vorlix
