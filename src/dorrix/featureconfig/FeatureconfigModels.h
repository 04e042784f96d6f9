// The bodies that the featureconfig service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// One configuration record; `value` holds the value under the record's own key.
struct FeatureConfigModel {
  Text _id;
  Text key;
  Map value;
  Text description;
  JSON_FIELDS(_id, key, value, description)
};

struct FeatureconfigV1ConfigRequestModel {
  Text userId;
  JSON_FIELDS(userId)
};

struct FeatureconfigV1ConfigResponseModel {
  bool enableDORRIX = false;
  bool enableGDPR = false;
  JSON_FIELDS(enableDORRIX, enableGDPR)
};

/// The keys wanted, and facts about the caller.
struct FeatureContextConfigModel {
  List<std::string> keys;
  Map context;
  JSON_FIELDS(keys, context)
};

/// One value of an answer: it is the first member of `value`.
struct KeyValueModel {
  Text _id;
  Text key;
  Map value;
  JSON_FIELDS(_id, key, value)
};

using SearchResultModel = SearchPage<FeatureConfigModel, std::optional<double>>;
using UserConfigModel = std::vector<KeyValueModel>;
using KeyListModel = std::vector<std::string>;

}  // namespace vorlix::dorrix
