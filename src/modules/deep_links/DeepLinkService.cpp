/*
 * Parses a deep link's map into a kind and a payload, and fires the signal that belongs to the
 * kind. A link runs at once or waits in a single slot until PendingDeepLinkTask has it run. The
 * completion callback travels inside the signal; it is called directly only when no signal is
 * fired, so the caller hears back in either case.
 */
#include "modules/deep_links/DeepLinkService.h"

#include <charconv>

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

// A name's position is its DeepLinkType value, so both lists must keep the same order. The names
// are lower case because ParseType lowers its input before comparing.
constexpr std::array LinkTypeNames{"purchase", "openurl", "playpoker", "openfreshlooks", "openstore", "redeem"};

std::optional<int> ParseType(const std::string& type) {
  const std::string lower = text::ToLower(type);
  if (const auto found = std::ranges::find(LinkTypeNames, lower); found != LinkTypeNames.end()) {
    return static_cast<int>(found - LinkTypeNames.begin());
  }
  int number = 0;
  const char* const end = type.data() + type.size();
  // std::from_chars takes a minus sign but no plus, so a leading plus is skipped: "+2" gives 2.
  // The number must fill the whole text and fit an int, so "2x" is rejected.
  const auto [stop, error] = std::from_chars(type.data() + (type.starts_with('+') ? 1 : 0), end, number);
  if (type.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<DeepLinkModel> DeepLinkModel::Parse(const DeepLinkMap& deepLinkData) {
  const auto type = deepLinkData.find("Type");
  if (type == deepLinkData.end()) {
    OrlundLog::LogError("Unable to register deep link. Parameter \"Type\" not found");
    return std::nullopt;
  }
  const std::optional<int> linkType = ParseType(type->second);
  if (!linkType) {
    OrlundLog::LogError("Unknown deep link type " + type->second + " provided");
    return std::nullopt;
  }
  const auto value = deepLinkData.find("Value");
  // A missing "Value" is no error; the payload is then empty.
  return DeepLinkModel{*linkType, value == deepLinkData.end() ? "" : value->second};
}

void DeepLinkService::StoreDeepLink(const DeepLinkMap& deepLinkData) {
  if (auto link = DeepLinkModel::Parse(deepLinkData)) _pending = std::move(link);
}

void DeepLinkService::ExecutePendingLink(Action onCompletedCallback) {
  // The slot is emptied before the link runs, so a link stored by the command itself is kept for
  // the next time.
  std::optional<DeepLinkModel> pending = std::exchange(_pending, std::nullopt);
  if (pending) {
    Run(*pending, std::move(onCompletedCallback));
  } else {
    Call(onCompletedCallback);
  }
}

void DeepLinkService::ExecuteDeepLink(const DeepLinkMap& deepLinkData, Action onCompletedCallback) {
  if (const auto link = DeepLinkModel::Parse(deepLinkData)) {
    Run(*link, std::move(onCompletedCallback));
  } else {
    Call(onCompletedCallback);
  }
}

void DeepLinkService::Run(const DeepLinkModel& link, Action done) {
  // The cast is valid for any int, as the enum's underlying type is int. Numbers such as 6 or -1
  // match no case and reach the direct call below. Each matching case returns, so the moved
  // callback is not used again.
  switch (static_cast<DeepLinkType>(link.LinkType)) {
    case DeepLinkType::Purchase: return _bus.Fire(PurchaseProductSignal{link.Payload, std::move(done)});
    case DeepLinkType::OpenURL: return _bus.Fire(OpenURLSignal{link.Payload, std::move(done)});
    case DeepLinkType::PlayPoker: return _bus.Fire(PlayPokerSignal{std::move(done)});
    case DeepLinkType::OpenFreshLooks: return _bus.Fire(OpenFreshLooksSignal{std::move(done)});
    case DeepLinkType::OpenStore: return _bus.Fire(OpenStoreSignal{std::move(done), link.Payload});
    case DeepLinkType::Redeem: return _bus.Fire(RedeemGiftSignal{link.Payload, std::move(done)});
  }
  Call(done);
}

void PendingDeepLinkTask::Execute() {
  TimedAbstractTask::Execute();
  // With no link left the task completes at once, so it can be executed again.
  _deepLinks.ExecutePendingLink(Completion());
}

void DeepLinkServiceInstaller::InstallBindings(Container& container) const {
  container.Bind<DeepLinkService>().As<IDeepLinkService>();
}

}  // namespace vorlix
