/*
 * Opens, renews, ends and looks up sign-in sessions, which are rows keyed by the digest of a
 * token. A session is live while its expiry lies after the present second; ending one sets the
 * expiry to 0, and the next `Open` deletes the row. Clock offsets sit in a second table under the
 * same digest. Ending sessions also raises a flag that `TakeEnded` reads and clears.
 */
#include "sandbox/backend/internal/Sessions.h"

#include "platform/crypto/Crypto.h"
#include "sandbox/backend/Refusal.h"

namespace vorlix::sandbox::backend {

// The same secret gives the same digest, so a row can be found by equality.
std::string DigestOf(std::string_view secret) {
  return crypto::ToHex(crypto::Sha256(secret));
}

Sessions::Sessions(Database& database, const IClock& clock) : _database(database), _clock(clock) {
  // `session_clocks` has no reference to `sessions`: `Renew` replaces the session's row, and a
  // cascade from that would drop the offset it must keep.
  _database.Define(R"(CREATE TABLE IF NOT EXISTS sessions (
                        sequence INTEGER PRIMARY KEY,
                        digest TEXT NOT NULL UNIQUE,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        expires INTEGER NOT NULL);
                      CREATE TABLE IF NOT EXISTS session_clocks (
                        digest TEXT PRIMARY KEY,
                        utc_offset INTEGER NOT NULL))");
  // Each sign-in sweeps the sessions that have ended, so that it reads only those and not every session of a month.
  _database.Define("CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires)");
}

std::string Sessions::Open(const std::string& userId, std::optional<std::chrono::seconds> clockOffset) {
  // The offsets go first, since they are found through the session rows that the next statement
  // deletes.
  _database.Run("DELETE FROM session_clocks WHERE digest IN (SELECT digest FROM sessions WHERE expires <= ?)", {Now()});
  _database.Run("DELETE FROM sessions WHERE expires <= ?", {Now()});
  // 24 bytes make 48 hex digits. Only the digest is stored, so the token cannot be read back
  // later.
  std::string token = crypto::ToHex(crypto::RandomBytes(24));
  Renew(token, userId);
  if (clockOffset) BindClockOffset(token, *clockOffset);
  return token;
}

void Sessions::Renew(const std::string& token, const std::string& userId) {
  // The unique digest makes this replace the old row under a new, highest `sequence`, so
  // `LastUserId` counts a renewal as the latest sign-in.
  _database.Run("INSERT OR REPLACE INTO sessions (digest, user_id, expires) VALUES (?, ?, ?)",
                {DigestOf(token), userId, ToUnixSeconds(_clock.UtcNow() + Validity)});
}

std::optional<std::chrono::seconds> Sessions::ClockOffsetOf(const std::string& token) const {
  const auto row = _database.First("SELECT utc_offset FROM session_clocks WHERE digest = ?", {DigestOf(token)});
  return row ? std::optional(std::chrono::seconds(row->Int(0))) : std::nullopt;
}

void Sessions::BindClockOffset(const std::string& token, std::chrono::seconds offset) {
  _database.Run("INSERT OR REPLACE INTO session_clocks VALUES (?, ?)",
                {DigestOf(token), static_cast<std::int64_t>(offset.count())});
}

void Sessions::Close(const std::string& token) {
  _database.Run("UPDATE sessions SET expires = 0 WHERE digest = ?", {DigestOf(token)});
  _ended = true;
}

void Sessions::CloseAllOf(const std::string& userId) {
  _database.Run("UPDATE sessions SET expires = 0 WHERE user_id = ?", {userId});
  _ended = true;
}

void Sessions::ExpireAll() {
  _database.Run("UPDATE sessions SET expires = 0");
  _ended = true;
}

std::optional<std::string> Sessions::FindUser(const std::string& token) const {
  const auto row =
      _database.First("SELECT user_id FROM sessions WHERE digest = ? AND expires > ?", {DigestOf(token), Now()});
  return row ? std::optional(row->Text(0)) : std::nullopt;
}

// Takes the digest itself; hashing it again would match no row.
bool Sessions::IsLive(const std::string& digest) const {
  return _database.First("SELECT 1 FROM sessions WHERE digest = ? AND expires > ?", {digest, Now()}).has_value();
}

std::string Sessions::RequireUser(const std::string& token) const {
  if (auto userId = FindUser(token)) return *userId;
  throw Refusal(Status::Unauthorized, ErrorCode::InvalidSessionToken, "The session token is not valid");
}

// Does not look at the expiry, so it may name the user of an ended session that has not been swept
// yet.
std::string Sessions::LastUserId() const {
  const auto row = _database.First("SELECT user_id FROM sessions ORDER BY sequence DESC LIMIT 1");
  return row ? row->Text(0) : "";
}

}  // namespace vorlix::sandbox::backend
