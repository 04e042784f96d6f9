// The bodies that the users service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// One way to log in. The game sends the types "silent" (a device), "session" and "facebook".
struct CredentialModel {
  Text id;
  Text type;
  Text facebookId;
  Text userId;
  Text silentId;
  Text pardoId;
  Text seedId;
  Text orlundcomId;
  Text quillonId;
  Text username;
  Text password;
  Map headers;
  Map parameters;
  Text accessToken;
  Text sessionToken;
  Text email;
  Text muc;
  JSON_FIELDS(id, type, facebookId, userId, silentId, pardoId, seedId, orlundcomId, quillonId, username, password,
              headers, parameters, accessToken, sessionToken, email, muc)
};

struct UserModel {
  Text _id;
  Map profile;
  List<CredentialModel> credentials;
  JSON_FIELDS(_id, profile, credentials)
};

struct LoginModel {
  Nullable<CredentialModel> credential;
  JSON_FIELDS(credential)
};

/// The credentials to add to a user.
struct LinkModel {
  List<CredentialModel> credentials;
  JSON_FIELDS(credentials)
};

/// The credential that a guest is converted to.
struct ConvertModel {
  Nullable<CredentialModel> credential;
  JSON_FIELDS(credential)
};

struct AuthenticatedModel {
  Map profile;
  Text sessionToken;
  Text _id;
  JSON_FIELDS(profile, sessionToken, _id)
};

struct ProfileModel {
  Map profile;
  Text _id;
  JSON_FIELDS(profile, _id)
};

struct ValidateModel {
  Text sessionToken;
  JSON_FIELDS(sessionToken)
};

struct ValidatedModel {
  Text _id;
  JSON_FIELDS(_id)
};

struct LinkedModel {
  Text id;
  JSON_FIELDS(id)
};

struct MergeUsersModel {
  Text fromId;
  Text toId;
  JSON_FIELDS(fromId, toId)
};

struct CountModel {
  std::optional<double> count;
  JSON_FIELDS(count)
};

struct UserBalanceModel {
  std::optional<double> balance;
  JSON_FIELDS(balance)
};

struct ProfileAttributeAclModel {
  Text attribute;
  Text id;
  JSON_FIELDS(attribute, id)
};

using AclModel = std::vector<ProfileAttributeAclModel>;
using IdsModel = std::vector<std::string>;
using UsersModel = std::vector<UserModel>;
using DeleteTestUsersModel = JsonMap;

}  // namespace vorlix::dorrix
