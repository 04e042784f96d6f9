// The bodies that the ads service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct AdsV1AdsConfigModel {
  Text _id;
  Text key;
  Text description;
  Text value;
  JSON_FIELDS(_id, key, description, value)
};

}  // namespace vorlix::dorrix
