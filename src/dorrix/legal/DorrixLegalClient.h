// The legal service: the legal documents, and each user's answers to them.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/legal/LegalModels.h"

namespace vorlix::dorrix {

// The access is part of an endpoint's type: documents are administered as master, while the two
// calls that concern a user's consent run as the app.
struct DorrixLegal : ServiceApi {
  // Escaping is chosen for the whole service, so it covers each route here that has an {id}.
  static constexpr ServiceTraits Service{.Name = "legal", .Escaping = PathEscaping::Segment, .DefaultAppId = "kst"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<LegalDocumentModel(LegalDocumentModel)> postLegalDocumentCreate{this,
      {"postLegalDocumentCreate", Post, "/legal/v1/legaldocument/create", {}, {201}}};
  AsMaster<LegalDocumentModel(LegalDocumentModel)> postLegalDocumentUpdate{this,
      {"postLegalDocumentUpdate", Post, "/legal/v1/legaldocument/update"}};
  // Shares its route and types with postLegalDocumentUpdate and differs in the verb alone. Neither
  // route has an id, so the document is identified by what the body holds.
  AsMaster<LegalDocumentModel(LegalDocumentModel)> putLegalDocumentUpdate{this,
      {"putLegalDocumentUpdate", Put, "/legal/v1/legaldocument/update"}};
  AsMaster<LegalDocumentModel(IdPath)> getLegalDocumentRetrieve{this,
      {"getLegalDocumentRetrieve", Get, "/legal/v1/legaldocument/retrieve/{id}"}};
  AsMaster<LegalDocumentModelSearch()> searchLegalDocument{this,
      {"searchLegalDocument", Get, "/legal/v1/legaldocument/search", {"limit", "skip"}}};
  AsMaster<void(IdPath)> deleteLegalDocument{this,
      {"deleteLegalDocument", Delete, "/legal/v1/legaldocument/delete/{id}"}};
  // The call runs as the app, so the user is named by the userId query value.
  AsApp<LegalDocRetrieveModelSearch()> getLegalDocumentValidateRetrieve{this,
      {"getLegalDocumentValidateRetrieve", Get, "/legal/v1/legaldocument/validateretrieve", {"userId"}}};
  // Body and answer are bare lists, with no object around them, and each entry carries its own
  // userId. Several answers can therefore go in one call.
  AsApp<OptModelList(OptModelList)> postOpt{this,
      {"postOpt", Post, "/legal/v1/opt", {}, {201}}};
  AsMaster<void(IdPath)> deleteOpt{this,
      {"deleteOpt", Delete, "/legal/v1/opt/delete/{id}"}};
  // clang-format on
};

using DorrixLegalClient = ServiceClient<DorrixLegal>;

}  // namespace vorlix::dorrix
