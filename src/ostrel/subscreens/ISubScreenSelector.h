// Switches the main area of a screen between its sub-screens, with a back stack.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Container.h"
#include "platform/runtime/Event.h"

class QQuickItem;

namespace vorlix {

struct SubscreenData {
  std::string Id;
  /// May be empty when `Instance` is given.
  std::string AssetId;
  /// The feature configuration's value for `FeatureConfigKey` replaces `AssetId`, if it names a known asset.
  bool GetAssetIdFromConfig = false;
  std::string FeatureConfigKey;
  /// A sub-screen that the screen's template holds already.
  QQuickItem* Instance = nullptr;
  bool CommonElementsEnabled = true;
};

/// It serves one screen at a time. `Dispose`, which each new master view calls, also drops every subscriber.
class ISubScreenSelector : public IDisposable {
public:
  virtual void SetMasterData(QQuickItem* parentTransform, const std::vector<QQuickItem*>& commonElements,
                             const std::vector<SubscreenData>& screens, std::string defaultScreenId) = 0;

  virtual void SelectPreviousSubscreen() = 0;
  /// Whether `SelectPreviousSubscreen` would go anywhere.
  virtual bool HasPreviousSubscreen() const = 0;
  /// An unknown id is an error.
  virtual void SelectScreen(const std::string& id) = 0;

  /// Empty, and false, while no sub-screen is shown.
  virtual std::string GetCurrentSubscreenId() const = 0;
  virtual bool IsAtDefaultSubscreen() const = 0;

  Event<const std::string&> SubscreenChanged;
};

/// The root of every sub-screen's template is one.
class ISubscreen {
public:
  virtual ~ISubscreen() = default;

  virtual void SetPresenter(ISubScreenSelector& presenter) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace vorlix
