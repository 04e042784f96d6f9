// Turns deep links into app-command signals, and keeps the one link that came before the player could act.
#pragma once

#include "modules/deep_links/IDeepLinkService.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/orchestration/Conditions.h"

namespace vorlix {

class DeepLinkService final : public IDeepLinkService {
public:
  explicit DeepLinkService(SignalBus& bus) : _bus(bus) {}

  bool AreLinksPending() const override { return _pending.has_value(); }
  void StoreDeepLink(const DeepLinkMap& deepLinkData) override;
  void ExecutePendingLink(Action onCompletedCallback) override;
  void ExecuteDeepLink(const DeepLinkMap& deepLinkData, Action onCompletedCallback) override;

private:
  void Run(const DeepLinkModel& link, Action onCompletedCallback);

  SignalBus& _bus;
  std::optional<DeepLinkModel> _pending;
};

/// Completes when the pending link's command calls back, or at once without one.
class PendingDeepLinkTask final : public TimedAbstractTask {
public:
  explicit PendingDeepLinkTask(IDeepLinkService& deepLinks) : _deepLinks(deepLinks) {}

  void Execute() override;

private:
  IDeepLinkService& _deepLinks;
};

class DeepLinkPendingCondition final : public ICondition {
public:
  DeepLinkPendingCondition(IDeepLinkService& deepLinks, bool checkForNonPending = false)
      : _deepLinks(deepLinks), _checkForNonPending(checkForNonPending) {}

  bool isMet() override { return _deepLinks.AreLinksPending() != _checkForNonPending; }

private:
  IDeepLinkService& _deepLinks;
  bool _checkForNonPending;
};

struct DeepLinkServiceInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
