// The bodies that the dialog service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct DialogDeepLinkModel {
  Text type;
  Text value;
  JSON_FIELDS(type, value)
};

struct DialogLineModel {
  Text id;
  Text type;
  Text text;
  Text characterName;
  Text characterSprite;
  Text supportingGraphic;
  Text gradientsColor;
  Text sgGradientColor;
  std::optional<bool> skipBtn;
  Text actionBtn;
  std::optional<double> weight;
  Nullable<DialogDeepLinkModel> deepLink;
  JSON_FIELDS(id, type, text, characterName, characterSprite, supportingGraphic, gradientsColor, sgGradientColor,
              skipBtn, actionBtn, weight, deepLink)
};

struct DialogModel {
  Text _id;
  List<DialogLineModel> lines;
  JSON_FIELDS(_id, lines)
};

using DialogModelSearch = SearchPage<DialogModel>;

}  // namespace vorlix::dorrix
