/*
 * Supplies the progressions service whose rewards can carry chips or gold. The base service does
 * the work and calls back into `MakeRewardProduct` for the product's type, chosen by the id of its
 * attribute set. The installer passes that id in and exposes the service only as
 * `IProgressionsService`.
 */
#include "modules/levels/KstProgressionsInstaller.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/progressions/DefaultProgressionsService.h"
#include "ostrel/progressions/ProgressionsModel.h"

namespace vorlix {
namespace {

class KstProgressionsService final : public DefaultProgressionsService {
public:
  KstProgressionsService(std::string rewardAttributeSet, const dorrix::DorrixContext& backend, DORRIXTools& tools,
                         ProgressionsModel& model, IAuthenticationService& authentication)
      : DefaultProgressionsService(backend, tools, model, authentication),
        _rewardAttributeSet(std::move(rewardAttributeSet)) {}

private:
  std::shared_ptr<const RewardProduct> MakeRewardProduct(const std::string& attributeSetId,
                                                         RewardProduct::Fields fields) const override {
    // The ids must match exactly. `fields` is moved on either path, but the return here means only
    // one of the moves runs.
    if (attributeSetId == _rewardAttributeSet) return std::make_shared<VlxRewardProduct>(std::move(fields));
    return DefaultProgressionsService::MakeRewardProduct(attributeSetId, std::move(fields));
  }

  std::string _rewardAttributeSet;
};

}  // namespace

void KstProgressionsInstaller::InstallBindings(Container& container) const {
  // The id becomes the constructor's first argument; the others come from the container.
  container.Bind<KstProgressionsService>(VlxRewardAttributeSet).As<IProgressionsService>();
}

}  // namespace vorlix
