/*
 * Puts the table's skin on screen, starting as soon as Inject runs. A theme with a plain id has
 * its bundle loaded and its template instantiated; any other theme, or a failed bundle load, falls
 * back to the default template. Both routes end in Finish, which reports the view as ready.
 */
#include "modules/poker_room/view/SkinViews.h"

#include "modules/account/KstUser.h"
#include "modules/poker_room/PokerRoomSkinAssetDefinition.h"
#include "ostrel/assets/IAssetLoadingService.h"

namespace vorlix {

void PokerRoomSkinView::Inject(Container& container) {
  _assets = &container.Get<IAssetLoadingService>();
  SetState(InitializationState::Initializing);
  const std::string theme = container.Get<IKstUser>().AvatarTheme();
  const auto useDefault = [this] { Instantiate(PokerRoomSkinAssetDefinition::DefaultTemplate, [this] { Finish(); }); };
  // The theme comes from the profile, and names a bundle: only a plain id may.
  if (!ContentAssetDefinition::IsPlainId(theme)) return useDefault();
  const std::string bundle = PokerRoomSkinAssetDefinition::GetBundleName(theme);
  _assets->LoadContentBundle(PokerRoomSkinAssetDefinition::ConceptType, PokerRoomSkinAssetDefinition::Version, bundle,
                             _lifetime.Guard([this, theme, bundle] {
                               // The bundle is unloaded only in the callback, since the template
                               // must be instantiated from it first.
                               Instantiate(PokerRoomSkinAssetDefinition::GetTemplateName(theme), [this, bundle] {
                                 // The skin keeps what it has taken from the bundle.
                                 _assets->UnloadBundle(bundle, false);
                                 Finish();
                               });
                             }),
                             _lifetime.Guard([useDefault](const std::string&) { useDefault(); }));
}

void PokerRoomSkinView::Instantiate(const std::string& templateName, std::function<void()> done) {
  skinTemplate = templateName;
  // The item itself is ignored, so `done` runs even for a null one and the waiting screen still
  // gets its ready signal.
  _assets->InstantiatePrefab(templateName, this, [done = std::move(done)](QQuickItem*) { done(); });
}

void PokerRoomSkinView::Finish() {
  BecomeReady();
}

}  // namespace vorlix
