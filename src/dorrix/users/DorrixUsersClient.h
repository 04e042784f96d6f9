// The users service: user records, login and logout, search and administration.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/users/UsersModels.h"

namespace vorlix::dorrix {

struct UserBalancePath {
  Text id;
  Text type;
  PATH_FIELDS(id, type)
};

struct UidPath {
  Text uid;
  PATH_FIELDS(uid)
};

struct MigrationPath {
  Text fromid;
  Text toid;
  PATH_FIELDS(fromid, toid)
};

struct DorrixUsers : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "users", .Escaping = PathEscaping::Segment};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<UserBalanceModel(UserBalancePath)> getUserRetrieveBalance{this,
      {"getUserRetrieveBalance", Get, "/users/balance/{id}/{type}"}};
  AsApp<UserModel(UserModel)> postUsersCreate{this,
      {"postUsersCreate", Post, "/users/create", {}, {201}}};
  AsApp<AuthenticatedModel(LoginModel)> postUsersLogin{this,
      {"postUsersLogin", Post, "/users/login"}};
  AsUser<UsersModel()> getUsersSearch{this,
      {"getUsersSearch", Get, "/users/search", {"query"}}};
  AsUser<IdsModel()> getUsersSearchIds{this,
      {"getUsersSearchIds", Get, "/users/search/ids", {"query"}}};
  AsUser<CountModel()> getUsersCount{this,
      {"getUsersCount", Get, "/users/count", {"query"}}};
  AsUser<ProfileModel(ProfileModel, UidPath)> postUsersUpdate{this,
      {"postUsersUpdate", Post, "/users/update/{uid}"}};
  AsUser<ProfileModel(ProfileModel, UidPath)> putUsersUpdate{this,
      {"putUsersUpdate", Put, "/users/update/{uid}"}};
  AsUser<void()> postUsersLogout{this,
      {"postUsersLogout", Post, "/users/logout"}};
  AsMaster<void(UidPath)> postUsersForceLogout{this,
      {"postUsersForceLogout", Post, "/users/logout/{uid}"}};
  AsMaster<ValidatedModel(ValidateModel)> postUsersValidate{this,
      {"postUsersValidate", Post, "/users/validate"}};
  AsMaster<void(DeleteTestUsersModel)> postUsersDeleteTestUsers{this,
      {"postUsersDeleteTestUsers", Post, "/users/deleteTestUsers"}};
  AsMaster<void(IdPath)> deleteUsersUser{this,
      {"deleteUsersUser", Delete, "/users/delete/{id}"}};
  AsMaster<void(IdsModel)> postUsersDeleteUsers{this,
      {"postUsersDeleteUsers", Post, "/users/deleteByIds"}};
  AsMaster<ValidatedModel(LoginModel)> postUsersIdentify{this,
      {"postUsersIdentify", Post, "/users/identify"}};
  AsApp<AuthenticatedModel(UserModel)> postUsersAuthenticate{this,
      {"postUsersAuthenticate", Post, "/users/authenticate", {}, {200, 201}}};
  /// Fails with the code 200015 when the social account is in use.
  AsUser<ProfileModel(LinkModel, UidPath)> postUsersLink{this,
      {"postUsersLink", Post, "/users/{uid}/link", {}, {200, 201}}};
  /// Fails with the code 200004 when the social account is in use.
  AsUser<ProfileModel(ConvertModel, UidPath)> postUsersConvert{this,
      {"postUsersConvert", Post, "/users/{uid}/convert", {}, {200, 201}}};
  AsMaster<void(AclModel)> postUserUpdateAcl{this,
      {"postUserUpdateAcl", Post, "/users/acl"}};
  AsMaster<void(AclModel)> putUserUpdateAcl{this,
      {"putUserUpdateAcl", Put, "/users/acl"}};
  AsUser<ProfileModel(IdPath)> getUserRetrieve{this,
      {"getUserRetrieve", Get, "/users/retrieve/{id}"}};
  AsMaster<void(MergeUsersModel)> postUsersMerge{this,
      {"postUsersMerge", Post, "/users/merge"}};
  AsApp<AuthenticatedModel(LoginModel)> debugLoginTestUser{this,
      {"debugLoginTestUser", Post, "/users/debug/loginTestUser"}};
  AsApp<void(MigrationPath)> migrateUser{this,
      {"migrateUser", Post, "/users/migrate/{fromid}/{toid}"}};
  AsApp<void(CredentialModel)> resetUserPassword{this,
      {"resetUserPassword", Post, "/users/pwreset"}};
  // clang-format on
};

using DorrixUsersClient = ServiceClient<DorrixUsers>;

}  // namespace vorlix::dorrix
