#include "sandbox/backend/internal/services/LegalService.h"

#include "sandbox/backend/internal/Sessions.h"

namespace vorlix::sandbox::backend {

LegalService::Document LegalService::Document::Read(const Field& field) {
  return {field["type"].Text(), field["version"].Text(), field["text"].Text()};
}

// Before the first login a player answers under their device's id: so a digest, and no reference to a user.
LegalService::LegalService(const Field& seed, Database& database, const IClock& clock)
    : _documents(seed.UniqueBy("type").Each(Document::Read)), _database(database), _clock(clock) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS consents (
                        digest TEXT NOT NULL, type TEXT NOT NULL, version TEXT NOT NULL,
                        status TEXT NOT NULL, date TEXT NOT NULL,
                        PRIMARY KEY (digest, type, version)))");
}

std::vector<Route> LegalService::Routes() {
  return {
      {"GET", "/legal/v1/legaldocument/validateretrieve", Mode::App, NoBody,
       std::bind_front(&LegalService::Retrieve, this)},
      {"POST", "/legal/v1/opt", Mode::App, 4_KiB, std::bind_front(&LegalService::Opt, this), Status::Created},
  };
}

Json LegalService::Retrieve(const ApiCall& call) const {
  const std::string digest = DigestOf(call.RequiredQuery("userId"));
  Json items = Json::array();
  for (const auto& [type, version, text] : _documents) {
    const auto answer = _database.First("SELECT status FROM consents WHERE digest = ? AND type = ? AND version = ?",
                                        {digest, type, version});
    const Json document{{"_id", type}, {"type", type}, {"version", version}, {"data", text}, {"urls", Json::array()}};
    items.push_back({{"legalDocument", document}, {"status", answer ? answer->Text(0) : "required"}});
  }
  return PageOf(std::move(items));
}

Json LegalService::Opt(const ApiCall& call) {
  constexpr std::array<std::string_view, 2> Answers{"optin", "optout"};
  const std::string date = IsoDate(_clock.UtcNow());
  return call.Body().Each([&](const Field& opt) {
    _database.Run(R"(INSERT INTO consents VALUES (?, ?, ?, ?, ?) ON CONFLICT
                     DO UPDATE SET status = excluded.status, date = excluded.date WHERE status != excluded.status)",
                  {DigestOf(opt["userId"].Text()), opt["type"].Text(), opt["version"].Text(),
                   opt["status"].OneOf(Answers), date});
    Json record = opt.Raw();
    record["date"] = date;
    return record;
  });
}

}  // namespace vorlix::sandbox::backend
