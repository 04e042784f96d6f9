/*
 * Records devices and the users linked to them, both under a digest of the device's id. Register
 * writes the facts about a device and Link ties the calling user to it; each echoes the id that it
 * was sent. The two tables do not reference each other, so the calls may come in either order.
 */
#include "sandbox/backend/internal/services/DevicesService.h"

#include "sandbox/backend/internal/Sessions.h"

namespace vorlix::sandbox::backend {

// A device's id signs its guest in, so only its digest is kept, and none of the facts that repeat it.
DevicesService::DevicesService(Database& database) : _database(database) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS devices (
                        digest TEXT PRIMARY KEY, model TEXT NOT NULL, app_version TEXT NOT NULL);
                      CREATE TABLE IF NOT EXISTS device_users (
                        digest TEXT NOT NULL,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        PRIMARY KEY (digest, user_id)))");
}

std::vector<Route> DevicesService::Routes() {
  return {
      {"POST", "/devices/v1/register", Mode::App, 4_KiB, std::bind_front(&DevicesService::Register, this)},
      {"GET", "/devices/v1/link/{device}", Mode::User, NoBody, std::bind_front(&DevicesService::Link, this)},
  };
}

Json DevicesService::Register(const ApiCall& call) {
  const Field device = call.Body();
  const std::string id = device["id"].Text();
  // The columns are NOT NULL, so a missing "info" or a missing fact is stored as an empty text.
  const auto fact = [info = device["info"]](const char* key) { return info.Exists() ? info[key].TextOr("") : ""; };
  // Registering again replaces the row, so a new app version overwrites the old one.
  _database.Run("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)", {DigestOf(id), fact("model"), fact("appVersion")});
  return {{"id", id}};
}

Json DevicesService::Link(const ApiCall& call) {
  const std::string& id = call.Path.at("device");
  // Linking the same pair again changes nothing, and one device may have several users.
  _database.Run("INSERT OR IGNORE INTO device_users VALUES (?, ?)", {DigestOf(id), call.UserId});
  return {{"id", id}};
}

}  // namespace vorlix::sandbox::backend
