// The ids that a service deals in, such as its balance types.
#pragma once

#include <string>
#include <vector>

namespace vorlix {

struct ServiceConfig {
  std::string DefaultId;
  std::vector<std::string> SupportedIds;
};

}  // namespace vorlix
