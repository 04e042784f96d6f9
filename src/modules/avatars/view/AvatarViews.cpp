/*
 * Dresses avatar figures and runs the frames that show them. A change of avatarId triggers Reload,
 * which asks the service for a figure, and OnLoaded swaps it in for the old one.
 */
#include "modules/avatars/view/AvatarViews.h"

#include "modules/account/KstUser.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void AvatarContentReference::Dress(const std::string& avatarId, TablePosition position) {
  tablePosition = static_cast<int>(position);
  look = avatarId;
}

void AvatarContentReference::SetLayers(int bodyLayer, int armsLayer) {
  if (body) body->setZ(bodyLayer);
  if (arms) arms->setZ(armsLayer);
}

void AvatarPortraitView::Inject(Container& container) {
  _avatars = &container.Get<IAvatarService>();
  connect(this, &AvatarPortraitView::avatarIdChanged, this, &AvatarPortraitView::Reload);
  Reload();
}

void AvatarPortraitView::Reload() {
  // Assigning the new handle drops the previous one and so cancels its request; a late figure of
  // an older id cannot replace a newer one.
  _loading = _avatars->InstantiatedAvatarUI(avatarId->toStdString(), static_cast<TablePosition>(tablePosition), *this,
                                            [this](QQuickItem* figure) { OnLoaded(*figure); });
}

void AvatarPortraitView::OnLoaded(QQuickItem& figure) {
  GetScene().Destroy(std::exchange(_figure, &figure));
  loaded = true;
}

void PlayerAvatarView::Inject(Container& container) {
  _user = &container.Get<IKstUser>();
  // Set before the base class connects to avatarIdChanged, so the first figure is requested once,
  // not twice.
  LoadAvatar(std::nullopt);
  AvatarPortraitView::Inject(container);
  // Setting the same id again would announce no change, so that case calls Reload directly.
  _subscriptions += _user->ProfileUpdated.Subscribe(
      [this] { avatarId->toStdString() == _user->Avatar() ? Reload() : LoadAvatar(std::nullopt); });
}

void PlayerAvatarView::LoadAvatar(const std::optional<std::string>& overrideAvatarId) {
  avatarId = overrideAvatarId.value_or(_user->Avatar());
}

void PlayerAvatarView::OnLoaded(QQuickItem& figure) {
  AvatarPortraitView::OnLoaded(figure);
  if (replacementMaterial) GetScene().Instantiate(*replacementMaterial, &figure);
  BecomeReady();
}

}  // namespace vorlix
