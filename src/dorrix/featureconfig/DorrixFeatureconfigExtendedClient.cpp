#include "dorrix/featureconfig/DorrixFeatureconfigExtendedClient.h"

namespace vorlix::dorrix {
namespace {

KeyValueModel Default(const char* id, const char* key, const std::string& value) {
  return {._id = id, .key = key, .value = JsonMap{{key, value}}};
}

const KeyValueModel* Find(const UserConfigModel& values, const std::string& key) {
  const auto found = std::ranges::find(values, Text(key), &KeyValueModel::key);
  return found == values.end() ? nullptr : &*found;
}

}  // namespace

DorrixFeatureconfigExtendedClient::DorrixFeatureconfigExtendedClient(const std::string& bucketUrl,
                                                                     const DorrixContext& context, MasterSecret master)
    : ServiceClient(context, master),
      _defaults{Default("5bd2cb01237f6800010f4190", "s3BucketUrl", bucketUrl),
                Default("5bf575d3ce5db41b98a4ebfd", "mobile.casino.minVersion", "0.0.0"),
                Default("5c50364fce5db4024d5747c5", "mobile.casino.features.messaging.enabled", "true"),
                Default("5c58664cce5db4024d58fa5a", "assetsQuality", "mid")} {}

void DorrixFeatureconfigExtendedClient::getConfiguration(std::string_view sessionToken, const QueryParams& query,
                                                         ResultCallback callback) const {
  const std::string* const asked = query.Find("keys");
  KeyListModel keys = asked ? JsonHelpers::AutoDeserialize<KeyListModel>(*asked) : KeyListModel();
  DorrixFeatureconfig::getConfiguration(sessionToken, query, WithDefaults(std::move(keys), std::move(callback)));
}

void DorrixFeatureconfigExtendedClient::getConfiguration(std::string_view sessionToken, ResultCallback callback) const {
  getConfiguration(sessionToken, {}, std::move(callback));
}

void DorrixFeatureconfigExtendedClient::getContextConfiguration(const FeatureContextConfigModel& model,
                                                                const QueryParams& query,
                                                                ResultCallback callback) const {
  DorrixFeatureconfig::getContextConfiguration(model, query, WithDefaults(model.keys, std::move(callback)));
}

void DorrixFeatureconfigExtendedClient::getContextConfiguration(const FeatureContextConfigModel& model,
                                                                ResultCallback callback) const {
  getContextConfiguration(model, {}, std::move(callback));
}

auto DorrixFeatureconfigExtendedClient::WithDefaults(KeyListModel keys, ResultCallback callback) const
    -> ResultCallback {
  return [this, keys = std::move(keys), callback = std::move(callback)](const DorrixResult<UserConfigModel>& answered) {
    DorrixResult<UserConfigModel> result;
    result.Response = {200, DorrixError{.code = 800000, .message = "Merge defaults values"}.ToString()};
    result.Model = Merge(keys, answered.Model.value_or({}));
    Call(callback, result);
  };
}

UserConfigModel DorrixFeatureconfigExtendedClient::Merge(const KeyListModel& keys, UserConfigModel values) const {
  for (const std::string& key : keys) {
    const KeyValueModel* const fallback = Find(_defaults, key);
    if (fallback && !Find(values, key)) values.push_back(*fallback);
  }
  return values;
}

}  // namespace vorlix::dorrix
