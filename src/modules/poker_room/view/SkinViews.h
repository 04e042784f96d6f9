// The look of the table, loaded from the content bundle of the player's avatar theme, or the default room.
#pragma once

#include "ostrel/assets/IInitializableAsset.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAssetLoadingService;
class IKstUser;

/// The root of every skin template. Bundles bring no code, so skins differ in their values only.
class PokerRoomSkinContentReference : public Component {
  Q_OBJECT
  TUNED(bool, showReference, false)
};

/// The screen that holds it waits until the skin has come.
class PokerRoomSkinView : public Component, public IInitializableAssetModel {
  Q_OBJECT
  /// The skin shown, for the look and for tests.
  SHOWN(QString, skinTemplate, {})

protected:
  void Inject(Container& container) override;

private:
  void Instantiate(const std::string& templateName, std::function<void()> done);
  void Finish();

  IAssetLoadingService* _assets = nullptr;
};

}  // namespace vorlix
