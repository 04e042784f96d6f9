// The friends feature is only a switch: screens hide their friend buttons while it is off.
#pragma once

#include "ostrel/feature_config/Feature.h"

namespace vorlix {

class IFriendsService : public virtual IFeatureModel {};

}  // namespace vorlix
