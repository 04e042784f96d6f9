// The dialog service: scripted dialogs and their lines.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/dialog/DialogModels.h"

namespace vorlix::dorrix {

struct DorrixDialog : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "dialog"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsUser<DialogModel(IdPath)> getDialogRetrieve{this,
      {"getDialogRetrieve", Get, "/dialog/v1/{id}"}};
  AsMaster<DialogModel(DialogModel)> postDialogCreate{this,
      {"postDialogCreate", Post, "/dialog/v1", {}, {201}}};
  AsMaster<void(IdPath)> deleteDialogDelete{this,
      {"deleteDialogDelete", Delete, "/dialog/v1/{id}"}};
  AsMaster<DialogModelSearch()> getDialogSearch{this,
      {"getDialogSearch", Get, "/dialog/v1/search"}};
  AsMaster<DialogModel(DialogModel)> putDialogUpdate{this,
      {"putDialogUpdate", Put, "/dialog/v1"}};
  // clang-format on
};

using DorrixDialogClient = ServiceClient<DorrixDialog>;

}  // namespace vorlix::dorrix
