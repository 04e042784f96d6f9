/*
 * Decides at run time whether the app may go on: Execute() compares the app's own version with the
 * minimum from the feature config. An older app gets the modal popup and the task stays open;
 * otherwise the task completes, even when a version can't be read. The installer binds the
 * presenter that the popup's view asks the container for.
 */
#include "modules/force_upgrade/ForceUpgradeTask.h"

#include "modules/force_upgrade/internal/ForceUpgradePromptPresenter.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

struct ForceUpgradeVersionException : HandledException {
  using HandledException::HandledException;
};

/// Two to four numbers. Vectors compare as versions do: 2.85 is lower than 2.85.0.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view version) {
  std::vector<unsigned> numbers;
  for (const std::string& piece : text::Split(version, '.')) {
    const auto number = text::Parse<unsigned>(text::Trim(piece));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  // "7" and "1.2.3.4.5" are refused here, as "1.x" already was by the parse above.
  if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
  return numbers;
}

}  // namespace

void ForceUpgradeTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail();
  const std::string minVersion = _featureConfig.TryGetConfigValueAsString(MinVersionFeatureConfig).value_or("");
  const auto minimum = ParseVersion(minVersion);
  const auto own = ParseVersion(_deviceInfo.GetDeviceInfo().AppVersion);
  // A missing config value has become "", which gives no version, so it is logged and the app goes
  // on.
  if (!minimum || !own) {
    OrlundLog::LogHandledException(ForceUpgradeVersionException("Invalid version number - " + minVersion));
  } else if (*own < *minimum) {
    // Returning here skips Complete(), so only Abort() can still end the task.
    return _popups.ShowModalScreen("ForceUpgrade_popup", /*enqueue=*/false, {}, {}, /*hasOwnDarkOverlay=*/true);
  }
  Complete();
}

void ForceUpgradeInstaller::InstallBindings(Container& container) const {
  container.Bind<ForceUpgradePromptPresenter>().As<Presenter<ForceUpgradePromptView>>().Transient();
}

}  // namespace vorlix
