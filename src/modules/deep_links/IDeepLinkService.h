// Deep links: instructions from outside the game's screens, each of which becomes one app command.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "modules/shop/OpenStoreCommand.h"

namespace vorlix {

/// The outside form: "Type" names the link's kind (or gives its number), "Value" carries its payload.
using DeepLinkMap = std::map<std::string, std::string>;

enum class DeepLinkType { Purchase, OpenURL, PlayPoker, OpenFreshLooks, OpenStore, Redeem };

struct DeepLinkModel {
  /// A number outside the kinds' is kept, and runs nothing.
  int LinkType = 0;
  std::string Payload;

  /// Absent, with the reason logged, when the map names no kind.
  static std::optional<DeepLinkModel> Parse(const DeepLinkMap& deepLinkData);
};

class IDeepLinkService {
public:
  virtual ~IDeepLinkService() = default;

  virtual bool AreLinksPending() const = 0;
  /// A valid link takes the place of the pending one; an invalid one leaves it.
  virtual void StoreDeepLink(const DeepLinkMap& deepLinkData) = 0;
  /// Runs the pending link, or calls back at once when there is none; no link is pending afterwards.
  virtual void ExecutePendingLink(Action onCompletedCallback) = 0;
  /// An invalid link calls back at once.
  virtual void ExecuteDeepLink(const DeepLinkMap& deepLinkData, Action onCompletedCallback) = 0;
};

// The app commands' signals. Each command calls `OnCompletedCallback`, which may be absent, once.
struct PurchaseProductSignal {
  std::string ProductSKU;
  Action OnCompletedCallback;
};

struct OpenURLSignal {
  std::string URL;
  Action OnCompletedCallback;
};

struct PlayPokerSignal {
  Action OnCompletedCallback;
};

struct OpenFreshLooksSignal {
  Action OnCompletedCallback;
};

struct RedeemGiftSignal {
  std::string GiftCode;
  Action OnCompletedCallback;
};

}  // namespace vorlix
