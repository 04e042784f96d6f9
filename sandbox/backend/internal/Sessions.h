// Who is signed in. The store holds only the tokens' digests, so reading it opens no session.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/core/Database.h"

namespace vorlix::sandbox::backend {

class Sessions {
public:
  /// Counted from the last sign-in with the token.
  static constexpr std::chrono::days Validity{30};

  Sessions(Database& database, const IClock& clock);

  /// Gives the token. `clockOffset` is the signing device's offset from UTC, as its sign-in showed it; a session opened
  /// without one takes that of its first request.
  std::string Open(const std::string& userId, std::optional<std::chrono::seconds> clockOffset = std::nullopt);
  /// A sign-in again with the token. It keeps the offset that the session was opened with: a resume sent again hours
  /// later must not move the session to the zone that its old date shows, so only a sign-in with the account's own
  /// credential opens a session in a new zone.
  void Renew(const std::string& token, const std::string& userId);
  void Close(const std::string& token);
  void CloseAllOf(const std::string& userId);
  void ExpireAll();
  /// Whether sessions have been closed or expired since the last call.
  bool TakeEnded() { return std::exchange(_ended, false); }

  std::optional<std::string> FindUser(const std::string& token) const;
  /// Of the session whose token has this `DigestOf`.
  bool IsLive(const std::string& digest) const;
  /// Refuses the request unless the session is live.
  std::string RequireUser(const std::string& token) const;
  std::string LastUserId() const;

  /// The offset from UTC that the session's requests are dated in, once it is known.
  std::optional<std::chrono::seconds> ClockOffsetOf(const std::string& token) const;
  void BindClockOffset(const std::string& token, std::chrono::seconds offset);

private:
  std::int64_t Now() const { return ToUnixSeconds(_clock.UtcNow()); }

  Database& _database;
  const IClock& _clock;
  bool _ended = false;
};

/// The form in which something that signs a user in is stored.
std::string DigestOf(std::string_view secret);

}  // namespace vorlix::sandbox::backend
