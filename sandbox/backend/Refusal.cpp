/*
 * Turns a refusal into its JSON error response; without a code of its own it repeats the status,
 * so a plain NotFound carries 404 in both places.
 */
#include "sandbox/backend/Refusal.h"

#include "sandbox/backend/internal/core/Wire.h"

namespace vorlix::sandbox {

Refusal::Refusal(Status status, const std::string& message)
    : std::runtime_error(message), _status(status), _code(static_cast<int>(status)) {}

Refusal::Refusal(Status status, ErrorCode code, const std::string& message)
    : std::runtime_error(message), _status(status), _code(static_cast<int>(code)) {}

HttpResponse Refusal::ToResponse() const {
  return JsonResponse(_status, {{"code", _code}, {"message", what()}});
}

}  // namespace vorlix::sandbox
