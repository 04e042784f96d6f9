/*
 * Applies a component's checks while it is injected, reading the user once; later changes to the
 * user have no effect on it.
 */
#include "ostrel/proxies/view/UserCheckerProxy.h"

#include "ostrel/authentication/User.h"

namespace vorlix {
namespace {

bool Holds(UserCheck::Cause cause, const IUser& user) {
  switch (cause) {
    case UserCheck::Cause::WhenTheUserHasFacebook: return user.HasFacebook();
    case UserCheck::Cause::WhenTheUserIsGuest: return !user.HasFacebook();
  }
  // Reached just for a value outside the enum, since both causes return above.
  throw std::out_of_range("A user check has an unknown cause");
}

}  // namespace

void UserCheckerProxy::Inject(Container& container) {
  const IUser& user = container.Get<IUserModel>().User();
  for (const UserCheck* const check : checks) {
    // Ends the whole run, not just this check: if the second of three fails, the first effect
    // stays and the third is not tried.
    if (!Holds(check->cause, user)) return;
    Apply(check->effect);
  }
}

void UserCheckerProxy::Apply(UserCheck::Effect effect) {
  switch (effect) {
    case UserCheck::Effect::DestroySelf: return Destroy();
    case UserCheck::Effect::Disable: return SetActive(false);
    case UserCheck::Effect::Enable: return SetActive(true);
  }
  throw std::out_of_range("A user check has an unknown effect");
}

}  // namespace vorlix
