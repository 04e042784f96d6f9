/*
 * Gives a route's handler its call's JSON body and query parameters, and lets it insist on the
 * caller's own id; what does not fit is thrown as a BadField or Refusal.
 */
#include "sandbox/backend/internal/core/Route.h"

#include <fmt/format.h>

namespace vorlix::sandbox::backend {

// Parses the text anew at each call.
Field ApiCall::Body() const {
  return Field::Parse(Request.Body, "The body");
}

std::optional<std::string> ApiCall::Query(std::string_view name) const {
  return UrlParts::Of(Request.Url).Parameter(name);
}

std::string ApiCall::RequiredQuery(std::string_view name) const {
  if (auto value = Query(name)) return *value;
  throw Refusal(Status::BadRequest, fmt::format("The query lacks \"{}\"", name));
}

void ApiCall::RequireOwn(std::string_view userId) const {
  if (userId != UserId) throw Refusal(Status::Forbidden, "This belongs to another user");
}

}  // namespace vorlix::sandbox::backend
