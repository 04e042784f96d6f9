// The bodies that the promotions service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// What a promotion does.
struct PromotionV1ActionModel {
  Text type;
  int value = 0;
  Text field;
  JSON_FIELDS(type, value, field)
};

/// `images` holds an address for each type of image.
struct PromotionV1PromotionModel {
  Text _id;
  Text name;
  Text type;
  bool enabled = false;
  int priority = 0;
  Text description;
  IsoTime from;
  IsoTime to;
  Text condition;
  Nullable<PromotionV1ActionModel> action;
  Map images;
  JSON_FIELDS(_id, name, type, enabled, priority, description, from, to, condition, action, images)
};

struct PromotionV1ImageModel {
  Text filename;
  Text name;
  Text base64File;
  Text operation;
  Text path;
  JSON_FIELDS(filename, name, base64File, operation, path)
};

/// A promotion to create or update, with its image files.
struct PromotionV1PromotionModelImages {
  Text _id;
  Text name;
  Text type;
  bool enabled = false;
  int priority = 0;
  Text description;
  IsoTime from;
  IsoTime to;
  Text condition;
  Nullable<PromotionV1ActionModel> action;
  List<PromotionV1ImageModel> resources;
  JSON_FIELDS(_id, name, type, enabled, priority, description, from, to, condition, action, resources)
};

using PromotionV1PromotionSearchModel = SearchPage<PromotionV1PromotionModel, std::optional<int>>;
using PromotionV1CurrentPromotionsModel = std::vector<PromotionV1PromotionModel>;
using PromotionV1DocsToPromoteModel = std::vector<JsonMap>;
using PromotionV1PromotedDocsModel = std::vector<JsonMap>;

}  // namespace vorlix::dorrix
