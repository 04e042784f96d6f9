// The progressions service over the backend's client.
#pragma once

#include "dorrix/progression/DorrixProgressionClient.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/Progression.h"

namespace vorlix {

// Used by reference alone in this header, so declarations are enough and the full definitions are
// included by the source file.
class DORRIXTools;
class IAuthenticationService;
class ProgressionsModel;

class DefaultProgressionsService : public IProgressionsService {
public:
  // The tools, the model and the authentication service are kept by reference and must outlive the
  // service.
  DefaultProgressionsService(const dorrix::DorrixContext& backend, DORRIXTools& tools, ProgressionsModel& model,
                             IAuthenticationService& authentication);

  // Also sets the model's loaded flag, to true before onComplete and to false before onError.
  void LoadProgressions(Action onComplete = {}, Action onError = {}) override;
  // Leaves the loaded flag alone, as does OverwriteProgression.
  void ContributeProgression(const std::string& id, int amount, Action onComplete = {}, Action onError = {}) override;
  void OverwriteProgression(const std::string& id, int level, int amount, bool check, bool unlockRewards,
                            Action onComplete = {}, Action onError = {}) override;

protected:
  /// Chooses the kind of record for a reward's product.
  virtual std::shared_ptr<const RewardProduct> MakeRewardProduct(const std::string& attributeSetId,
                                                                 RewardProduct::Fields fields) const;

private:
  using Result = dorrix::DorrixResult<dorrix::ProgressionV1MyProgressionModel>;

  /// Replaces the model's content from the answer, or reports that `operation` failed with an `Exception`.
  template <class Exception>
  Callback<const Result&> Storing(std::string_view operation, bool fromContribution, Action onComplete, Action onError);
  // The flag is passed on to the model with each progression, so that the model can tell a
  // contribution from a load.
  void SetProgressionsInModel(const dorrix::ProgressionV1MyProgressionModel& answer, bool fromContribution);
  // Returns null, after logging, when the product does not fit the store's product model.
  std::shared_ptr<const RewardProduct> RewardProductFromDictionary(const dorrix::JsonMap& product) const;

  dorrix::DorrixProgressionClient _client;
  DORRIXTools& _tools;
  ProgressionsModel& _model;
  IAuthenticationService& _authentication;
};

}  // namespace vorlix
