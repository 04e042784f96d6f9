// The two halves of a screen with sub-screens:
//
//   SubscreenMasterView {
//       defaultScreenId: "home"
//       commonElements: [topBar]
//       subscreens: [
//           SubscreenEntry { screenId: "home"; instance: home },
//           SubscreenEntry { screenId: "shop"; assetId: "Shop_subscreen"; commonElementsEnabled: false }
//       ]
//       SubscreenView { id: home; closeBehaviour: SubscreenView.Disable }
//   }
#pragma once

#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "platform/scene/Component.h"

namespace vorlix {

/// A `SubscreenData`, as a template declares it.
class SubscreenEntry : public QObject {
  Q_OBJECT
  WIRED(QString, screenId)
  TUNED(QString, assetId, {})
  TUNED(bool, getAssetIdFromConfig, false)
  TUNED(QString, featureConfigKey, {})
  TUNED(QQuickItem*, instance, nullptr)
  TUNED(bool, commonElementsEnabled, true)

public:
  SubscreenData ToData() const;
};

/// Passes the presses of its buttons on to the selector, once it has one.
class SubscreenNavigator : public Component {
  Q_OBJECT

public:
  Q_INVOKABLE void SelectScreen(const QString& id);
  Q_INVOKABLE void SelectPreviousSubscreen();

protected:
  ISubScreenSelector* _subScreenSelector = nullptr;
};

/// The stock root of a sub-screen.
class SubscreenView : public SubscreenNavigator, public ISubscreen {
  Q_OBJECT

public:
  enum class CloseStrategy { Destroy, Disable, DoNothing };
  Q_ENUM(CloseStrategy)
  TUNED(CloseStrategy, closeBehaviour, CloseStrategy::Destroy)

  void SetPresenter(ISubScreenSelector& presenter) override { _subScreenSelector = &presenter; }
  void Show() override { SetActive(true); }
  void Hide() override;

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _subScreenSelector = nullptr; }
};

/// It is ready when its default sub-screen is shown. Its Inject drops every subscriber of `SubscreenChanged`, so a view
/// that lies above it subscribes in Start, not in Inject.
class SubscreenMasterView : public SubscreenNavigator, public IInitializableAssetModel {
  Q_OBJECT
  WIRED(QString, defaultScreenId)
  WIRED_LIST(QQuickItem, commonElements)
  WIRED_LIST(vorlix::SubscreenEntry, subscreens)

protected:
  void Inject(Container& container) override;
  void Start() override { SelectScreen(defaultScreenId); }

private:
  Subscription _firstChange;
};

}  // namespace vorlix
