// The base of a task that does its work only while its feature is switched on.
#pragma once

#include "ostrel/feature_config/Feature.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

template <std::derived_from<IFeatureModel> F>
class FeatureTask : public TimedAbstractTask {
public:
  explicit FeatureTask(F& feature) : _feature(feature) {}

  F& GetFeatureModel() const { return _feature; }

  void Execute() override {
    TimedAbstractTask::Execute();
    _feature.IsActive() ? ExecuteIfActive() : Complete();
  }

protected:
  virtual void ExecuteIfActive() = 0;

private:
  F& _feature;
};

}  // namespace vorlix
