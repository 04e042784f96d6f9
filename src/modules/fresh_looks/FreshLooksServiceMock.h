// Twenty looks without a backend, half of them owned, for trying the shop's screen on its own.
#pragma once

#include "modules/fresh_looks/IFreshLooksService.h"

namespace vorlix {

class FreshLooksServiceMock final : public IFreshLooksService {
public:
  const std::vector<FreshLookPtr>& FreshLooks() const override { return _looks; }
  void FetchFreshLooks(Action callback, Action errorCallback) override;
  void SelectFreshLook(const std::string&, const std::string&, const std::string&, Action callback, Action) override {
    Call(callback);
  }

private:
  std::vector<FreshLookPtr> _looks;
};

}  // namespace vorlix
