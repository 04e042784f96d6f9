// The bodies that the legal service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct UrlModel {
  Text name;
  Text url;
  JSON_FIELDS(name, url)
};

/// `data` is the text that the consent popups show.
struct LegalDocumentModel {
  Text _id;
  Text type;
  Text version;
  Text data;
  std::optional<bool> locked;
  List<UrlModel> urls;
  JSON_FIELDS(_id, type, version, data, locked, urls)
};

/// A document that applies to a user, with the status "required", "optin" or "optout".
struct LegalDocRetrieveModelItemSearch {
  Nullable<LegalDocumentModel> legalDocument;
  Text status;
  JSON_FIELDS(legalDocument, status)
};

struct LegalDocRetrieveModelSearch {
  std::optional<double> count;
  List<LegalDocRetrieveModelItemSearch> data;
  JSON_FIELDS(count, data)
};

/// A user's answer, "optin" or "optout", to one version of a document.
struct OptModel {
  Text _id;
  Text type;
  Text version;
  Text status;
  IsoTime date;
  Text userId;
  JSON_FIELDS(_id, type, version, status, date, userId)
};

using LegalDocumentModelSearch = SearchPage<LegalDocumentModel>;
using OptModelList = std::vector<OptModel>;

}  // namespace vorlix::dorrix
