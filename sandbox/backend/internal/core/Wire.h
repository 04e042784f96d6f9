// How answers are written.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/runtime/Json.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "sandbox/backend/Refusal.h"

namespace vorlix::sandbox {

/// Never writes a number with an exponent, which clients read as 0.
HttpResponse JsonResponse(Status status, const Json& body);
/// A search's answer that holds all that was found.
Json PageOf(Json items);
/// As in "2026-03-02T10:00:00.000Z".
std::string IsoDate(UtcTime time);
/// 24 hexadecimal digits.
std::string NewId(IRandom& random);

}  // namespace vorlix::sandbox
