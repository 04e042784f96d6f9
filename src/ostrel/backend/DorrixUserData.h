// The logged-in user as the debug tools' mock login keeps them. One instance is bound per scene.
#pragma once

#include "dorrix/users/UsersModels.h"

namespace vorlix {

struct DorrixUserData {
  std::string sessionToken;
  std::string id;
  dorrix::JsonMap profile;
  std::vector<dorrix::CredentialModel> credentials;
};

}  // namespace vorlix
