/*
 * Stores posted events as JSON text in a table that is trimmed on each post, so it stays bounded.
 * Post swaps the session token for the id of the user it belongs to, and Tail parses the rows back
 * in insertion order.
 */
#include "sandbox/backend/internal/services/AnalyticsService.h"

namespace vorlix::sandbox::backend {

AnalyticsService::AnalyticsService(Database& database, const Sessions& sessions)
    : _database(database), _sessions(sessions) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS events (
                        sequence INTEGER PRIMARY KEY, uuid TEXT UNIQUE, event TEXT NOT NULL))");
}

std::vector<Route> AnalyticsService::Routes() {
  return {{"POST", "/analytics/v1/event/postEvent", Mode::App, 32_KiB, std::bind_front(&AnalyticsService::Post, this)}};
}

std::vector<Json> AnalyticsService::Tail() const {
  std::vector<Json> events;
  for (const Row& row : _database.Select("SELECT event FROM events ORDER BY sequence")) {
    // Each is what a client sent, less its credentials.
    events.push_back(ParseBoundedJson<Json>(row.Text(0)));
  }
  return events;
}

Json AnalyticsService::Post(const ApiCall& call) {
  const Field body = call.Body();
  const auto userId = _sessions.FindUser(body["sessionToken"].TextOr(""));
  Json event = body.Raw();
  // Either would sign the player in.
  event.erase("sessionToken");
  event.erase("deviceId");
  if (userId) event["userId"] = *userId;

  // NULLIF turns a missing uuid into NULL, which a UNIQUE column accepts many times, so events
  // without one are all kept while a repeated uuid is ignored.
  _database.Run("INSERT OR IGNORE INTO events (uuid, event) VALUES (NULLIF(?, ''), ?)",
                {body["uuid"].TextOr(""), event.dump()});
  // With a highest sequence of 1500, rows up to 500 go and 501 to 1500 stay.
  _database.Run("DELETE FROM events WHERE sequence <= (SELECT max(sequence) FROM events) - ?", {TailLength});
  return Json::object();
}

}  // namespace vorlix::sandbox::backend
