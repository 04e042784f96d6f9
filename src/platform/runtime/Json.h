// General JSON, with members kept in the order written. Sources include <nlohmann/json.hpp> to use it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace vorlix {

using Json = nlohmann::ordered_json;

/// How many arrays and objects a document from elsewhere may hold one inside another. Copying, writing and freeing a
/// document recurse, and every level costs its parser an allocation, so a sender must not choose the depth.
inline constexpr int MaxJsonDepth = 64;

/// Text that is not JSON, or that nests deeper than `MaxJsonDepth`.
class BadJson : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Reads a document that came from elsewhere, and stops at the first level past `MaxJsonDepth`, so that text of
/// nothing but brackets costs no more than its first few. Throws `BadJson`. For `Json` and `nlohmann::json`.
template <class Document>
Document ParseBoundedJson(std::string_view text);

}  // namespace vorlix
