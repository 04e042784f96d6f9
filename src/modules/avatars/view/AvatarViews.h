// An avatar's figure, and the frames that show one outside the table.
#pragma once

#include "modules/avatars/IAvatarService.h"
#include "ostrel/assets/IInitializableAsset.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IKstUser;

/// The root of every avatar's templates. Bundles bring no code, so they all share these and differ in their pictures.
class AvatarContentReference : public Component {
  Q_OBJECT
  TUNED(QQuickItem*, body, nullptr)
  TUNED(QQuickItem*, arms, nullptr)
  /// What the ids of the pictures begin with.
  SHOWN(QString, look, {})
  /// A `TablePosition`.
  SHOWN(int, tablePosition, static_cast<int>(TablePosition::Center))
  SHOWN(bool, armsVisible, true)

public:
  /// Takes the pictures, whose bundle must be loaded at this moment.
  void Dress(const std::string& avatarId, TablePosition position);
  void SetLayers(int bodyLayer, int armsLayer);
  void SetArmsVisible(bool shown) { armsVisible = shown; }
};

/// Shows the avatar that `avatarId` names, and keeps the last one until the next has come.
class AvatarPortraitView : public Component {
  Q_OBJECT
  SHOWN(QString, avatarId, {})
  /// A `TablePosition`.
  TUNED(int, tablePosition, static_cast<int>(TablePosition::Center))
  SHOWN(bool, loaded, false)

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _loading.Cancel(); }

  void Reload();
  virtual void OnLoaded(QQuickItem& figure);

private:
  IAvatarService* _avatars = nullptr;
  ObjectRef _figure;
  Subscription _loading;
};

/// The player's own avatar. It holds its screen back until the first figure is there.
class PlayerAvatarView : public AvatarPortraitView, public IInitializableAssetModel {
  Q_OBJECT
  /// A template that is laid over each figure, to tint it for example.
  TUNED(QQmlComponent*, replacementMaterial, nullptr)

public:
  /// Shows that avatar in place of the player's own, until the profile changes.
  void LoadAvatar(const std::optional<std::string>& overrideAvatarId);

protected:
  void Inject(Container& container) override;
  void OnLoaded(QQuickItem& figure) override;

private:
  IKstUser* _user = nullptr;
};

}  // namespace vorlix
