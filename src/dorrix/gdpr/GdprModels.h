// The bodies that the gdpr service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct GDPREntityRequestModel {
  Text terms;
  Text url;
  JSON_FIELDS(terms, url)
};

/// The ids by which a user may be known.
struct GdprUserIds {
  Text fbuid;
  Text guestId;
  Text orlundUserId;
  Text gigyaUserId;
  JSON_FIELDS(fbuid, guestId, orlundUserId, gigyaUserId)
};

using ValidateAndRetrieveRequestModel = GdprUserIds;
using OptInRequestModel = GdprUserIds;
using OptOutRequestModel = GdprUserIds;

struct ValidateAndRetrieveResponseModel {
  std::optional<bool> requiresOptIn;
  std::optional<int> version;
  Text terms;
  Text url;
  JSON_FIELDS(requiresOptIn, version, terms, url)
};

struct OptInResponseModel {
  std::optional<int> version;
  Text date;
  JSON_FIELDS(version, date)
};

/// The users whose records are meant.
struct DeleteUserEntityRequestModel {
  List<std::string> fbuid;
  List<std::string> guestId;
  List<std::string> orlundUserId;
  List<std::string> gigyaUserId;
  JSON_FIELDS(fbuid, guestId, orlundUserId, gigyaUserId)
};

}  // namespace vorlix::dorrix
