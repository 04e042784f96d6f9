// One operation of a service, and the call that it is handed.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "sandbox/backend/internal/core/Field.h"
#include "sandbox/backend/internal/core/Wire.h"

namespace vorlix::sandbox::backend {

/// A request whose signature has been checked.
struct ApiCall {
  const HttpRequest& Request;
  /// The unescaped values of the pattern's placeholders.
  std::map<std::string, std::string> Path;
  /// Both are set in user mode only.
  std::string UserId;
  std::string SessionToken;
  /// The sender's offset from UTC, to a quarter of an hour, as the signed date shows it.
  std::chrono::seconds ClockOffset{};

  Field Body() const;
  std::optional<std::string> Query(std::string_view name) const;
  std::string RequiredQuery(std::string_view name) const;
  /// Refuses the call unless this is the id of its own user.
  void RequireOwn(std::string_view userId) const;
};

/// Whose secret signs a request. User mode needs a live session as well.
enum class Mode { App, User, Master };

/// A body's bound, as in `4_KiB`.
consteval std::size_t operator""_KiB(unsigned long long kibibytes) {
  return static_cast<std::size_t>(kibibytes) << 10;
}

/// What a route that reads no body takes, for a client that sends an empty object all the same.
inline constexpr std::size_t NoBody = 1_KiB;

struct Route {
  std::string_view Method;
  /// As in "/gift/v1/claim/{code}".
  std::string_view Pattern;
  Mode SignedBy;
  /// The largest body taken, from what the game sends with room to spare; a larger one is refused before it is read
  /// or its signature checked.
  std::size_t MaxBody;
  /// Gives the answer's body, or throws a `Refusal` or a `BadField`.
  std::function<Json(const ApiCall&)> Handler;
  Status Success = Status::Ok;
};

/// The first item whose member has the wanted value. Without one the request is refused: "There is no such <noun>".
template <class Items, class Member>
const auto& Require(const Items& items, Member member, std::string_view wanted, const std::string& noun) {
  const auto item = std::ranges::find(items, wanted, member);
  if (item == items.end()) throw Refusal(Status::NotFound, "There is no such " + noun);
  return *item;
}

}  // namespace vorlix::sandbox::backend
