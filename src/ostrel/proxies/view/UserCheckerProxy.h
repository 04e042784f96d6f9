// Shows, hides or removes itself, with what it holds, by whether the player has linked a social account:
//
//   UserCheckerProxy {
//       checks: UserCheck { cause: UserCheck.WhenTheUserHasFacebook; effect: UserCheck.Disable }
//       ...
//   }
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class UserCheck : public QObject {
  Q_OBJECT

public:
  enum class Cause { WhenTheUserHasFacebook, WhenTheUserIsGuest };
  Q_ENUM(Cause)
  enum class Effect { DestroySelf, Disable, Enable };
  Q_ENUM(Effect)

  WIRED(Cause, cause)
  WIRED(Effect, effect)
};

/// The checks run once, in order, and stop at the first whose cause does not hold.
class UserCheckerProxy : public Component {
  Q_OBJECT
  WIRED_LIST(vorlix::UserCheck, checks)

protected:
  void Inject(Container& container) override;

private:
  void Apply(UserCheck::Effect effect);
};

}  // namespace vorlix
