// The legal documents, and each player's answer to each version of them.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/core/Database.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class LegalService {
public:
  LegalService(const Field& seed, Database& database, const IClock& clock);

  std::vector<Route> Routes();

private:
  struct Document {
    std::string Type;
    std::string Version;
    std::string Text;

    static Document Read(const Field& field);
  };

  Json Retrieve(const ApiCall& call) const;
  Json Opt(const ApiCall& call);

  std::vector<Document> _documents;
  Database& _database;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
