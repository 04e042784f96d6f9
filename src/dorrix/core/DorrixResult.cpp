/*
 * Reads an answer's body as the backend's error, and writes such an error back as JSON.
 */
#include "dorrix/core/DorrixResult.h"

#include "dorrix/json/JsonHelpers.h"

namespace vorlix::dorrix {

std::string DorrixError::ToString() const {
  return JsonHelpers::Serialize(*this);
}

DorrixError DorrixBaseResult::DorrixError() const {
  try {
    // Qualified, because inside this class the bare name means the method.
    return JsonHelpers::AutoDeserialize<dorrix::DorrixError>(Response.Json);
  } catch (const JsonMappingError&) {
    return {.code = 0, .message = "The response is not a valid error JSON"};
  }
}

}  // namespace vorlix::dorrix
