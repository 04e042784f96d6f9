// A feature-config client whose two reads never fail: built-in defaults fill in for the keys that the service left out.
#pragma once

#include "dorrix/featureconfig/DorrixFeatureconfigClient.h"

namespace vorlix::dorrix {

/// The service's own values win and come first. The status is always 200, whatever the service answered.
class DorrixFeatureconfigExtendedClient : private DorrixFeatureconfigClient {
public:
  using ResultCallback = Callback<const DorrixResult<UserConfigModel>&>;

  /// `bucketUrl` is the default of "s3BucketUrl": the asset host's address, ending in "/".
  DorrixFeatureconfigExtendedClient(const std::string& bucketUrl, const DorrixContext& context,
                                    MasterSecret master = MasterSecret::Withheld);

  /// Only the keys that the query's "keys", a JSON array, asks for get their defaults.
  void getConfiguration(std::string_view sessionToken, const QueryParams& query, ResultCallback callback) const;
  void getConfiguration(std::string_view sessionToken, ResultCallback callback) const;
  void getContextConfiguration(const FeatureContextConfigModel& model, const QueryParams& query,
                               ResultCallback callback) const;
  void getContextConfiguration(const FeatureContextConfigModel& model, ResultCallback callback) const;

  using DorrixFeatureconfig::createV2;
  using DorrixFeatureconfig::delete_;
  using DorrixFeatureconfig::forcedDelete;
  using DorrixFeatureconfig::search;
  using DorrixFeatureconfig::searchOne;
  using DorrixFeatureconfig::SetOperateAsMaster;
  using DorrixFeatureconfig::setup;
  using DorrixFeatureconfig::update;

private:
  ResultCallback WithDefaults(KeyListModel keys, ResultCallback callback) const;
  UserConfigModel Merge(const KeyListModel& keys, UserConfigModel values) const;

  UserConfigModel _defaults;
};

}  // namespace vorlix::dorrix
