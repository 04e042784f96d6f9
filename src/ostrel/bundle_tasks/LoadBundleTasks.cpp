/*
 * Requests a bundle and turns the outcome into a completed task or a way to try again.
 * RequestBundle starts the download; its end arrives in OnLoaded or OnFailed, and the latter
 * leaves the failure to the subclass's OnError unless the task was aborted. Retry leads back to
 * Execute and so to a new request. Two flags, set anew by each request, say whether a download is
 * under way and whether its result is still wanted.
 */
#include "ostrel/bundle_tasks/LoadBundleTasks.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/backend/IBadNetworkService.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "ostrel/screens/IPopupService.h"

namespace vorlix {
namespace {

constexpr const char* SnagTitle = "We hit a snag!";
constexpr const char* SnagMessage = "We're experiencing troubles downloading some assets";

}  // namespace

void BundleRequestTask::RequestBundle() {
  // Set before the call, so that an answer given from inside LoadBundle finds the flags right and
  // its own change to them stays.
  _bundleRequestedAndPending = true;
  _aborted = false;
  _assetService.LoadBundle(_bundleId, _lifetime.Guard([this] { OnLoaded(); }),
                           _run.Guard([this](const std::string& error) { OnFailed(error); }),
                           _run.Guard([this](float progress) { OnProgression(progress); }));
}

void BundleRequestTask::Abort() {
  _aborted = true;
  // During a download the abort is only noted, and the end of the download completes the task.
  // With none pending, as while a retry dialog is open, nothing else would complete it, so it
  // happens here.
  if (!_bundleRequestedAndPending) Complete();
}

void BundleRequestTask::OnLoaded() {
  _bundleRequestedAndPending = false;
  const bool wasAborted = _aborted;  // completing can start the next run
  Complete();
  if (wasAborted) {
    // The aborted load still took its reference to the bundle, which is given back here.
    _assetService.UnloadBundle(_bundleId);
  } else {
    OrlundLog::LogDebug("Bundle {} loaded in {} ms", _bundleId, LastExecutionMiliseconds());
  }
}

void BundleRequestTask::OnFailed(const std::string& error) {
  _bundleRequestedAndPending = false;
  _aborted ? Complete() : OnError(error);
}

void BaseAbortableLoadBundleTask::Execute() {
  TimedAbstractTask::Execute();
  RequestBundle();
}

// Virtual, so the completions made in BundleRequestTask, those after an abort included, clear the
// loading line too.
void BaseAbortableLoadBundleTask::Complete() {
  BundleRequestTask::Complete();
  _infoService.SetLoadingStatus("", LoadingStatus::IN_PROGRESS);
}

void BaseAbortableLoadBundleTask::OnProgression(float downloadProgress) {
  // The cast cuts the fraction off: 0.579 shows as 57%.
  _infoService.SetLoadingStatus(fmt::format("Downloading assets: {}%", static_cast<int>(downloadProgress * 100)),
                                LoadingStatus::IN_PROGRESS);
}

Action BaseAbortableLoadBundleTask::Retry() {
  return _run.Guard([this] { Execute(); });
}

void LoadBundleDuringInfoScreenTask::OnError(const std::string& error) {
  OrlundLog::LogHandledException(LoadBundleDuringInfoScreenTaskException(_bundleId, error));
  _badNetworkService.ShowBadNetworkInfo(Retry(), "Error downloading assets. ");
}

void LoadBundleWithRetryOrCancelTask::OnError(const std::string&) {
  OrlundLog::LogHandledException(LoadBundleWithRetryOrCancelTaskException(_bundleId));
  // CANCEL does not complete this task here; it aborts the object given at construction, which has
  // to take care of the rest.
  _popupService.ShowYesNoDialog(SnagTitle, SnagMessage, "RETRY", "CANCEL", Retry(),
                                _run.Guard([this] { _abortOnFailure.Abort(); }));
}

void LoadBundleWithRetryTask::OnError(const std::string&) {
  OrlundLog::LogHandledException(LoadBundleWithRetryTaskException(_bundleId));
  _popupService.ShowMessageDialog(SnagTitle, SnagMessage, "RETRY", Retry());
}

void LoadFeatureBundleTask::Execute() {
  TimedAbstractTask::Execute();
  _featureConfig.IsOn(_featureName) ? RequestBundle() : Complete();
}

}  // namespace vorlix
