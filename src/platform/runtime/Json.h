// General JSON, with members kept in the order written. Sources include <nlohmann/json.hpp> to use it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vorlix {

using Json = nlohmann::ordered_json;

}  // namespace vorlix
