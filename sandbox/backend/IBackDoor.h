// Lets a test look into the backend and arrange its state, without going through the wire.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace vorlix::sandbox {

class IBackDoor {
public:
  virtual ~IBackDoor() = default;

  /// Whoever signed in last, also before a restart; empty when nobody has.
  virtual std::string LastUserId() = 0;
  virtual Json Profile(const std::string& userId) = 0;
  /// The type is "chip", "gold" or "scratcher". Chips that lie on a table do not count.
  virtual std::int64_t Balance(const std::string& userId, const std::string& type) = 0;
  virtual void SetBalance(const std::string& userId, const std::string& type, std::int64_t amount) = 0;
  /// Holds until the sandbox stops. Null removes the key.
  virtual void SetFeatureConfig(const std::string& key, const Json& value) = 0;
  /// Signs the user in, as a login would, and gives the session's token.
  virtual std::string OpenSession(const std::string& userId) = 0;
  virtual void ExpireSessions() = 0;
  /// The latest events, oldest first, without "deviceId" and "sessionToken"; a live token has become a "userId".
  virtual std::vector<Json> AnalyticsTail() = 0;
  /// Whether each machine may make only a few new accounts an hour; on until a test that stands for many players on
  /// one address turns it off.
  virtual void BoundNewAccounts(bool bounded) = 0;
  /// How many transactions have begun to change the store; a request that only reads, or is refused before it
  /// writes, begins none.
  virtual std::uint64_t StoreTransactions() = 0;
};

}  // namespace vorlix::sandbox
