/*
 * Creates avatar figures in two asynchronous steps: it loads the avatar's bundle, then
 * instantiates the template for the position and style. A failed load and an id that is not plain
 * both lead to the default template instead. A shared Request travels through the callbacks, so
 * cancelling it takes effect at whichever step comes next. A lease on the bundle travels with the
 * instantiation and gives the reference back when that ends.
 */
#include "modules/avatars/AvatarAssetDefinition.h"
#include "modules/avatars/AvatarMonoInstaller.h"
#include "modules/avatars/view/AvatarViews.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

using Definition = AvatarAssetDefinition;

class AvatarService final : public IAvatarService {
public:
  AvatarService(DefaultAvatarTemplateId defaults, IAssetLoadingService& assets)
      : _defaults(std::move(defaults)), _assets(assets) {}

  Subscription InstantiatedAvatar(const std::string& avatarId, TablePosition position, QQuickItem& parent,
                                  FigureCallback onComplete) override {
    const auto nameOf = position == TablePosition::Center ? Definition::GetPokerRoomFrontTemplateName
                                                          : Definition::GetPokerRoomSideTemplateName;
    return Start({avatarId, nameOf(avatarId), _defaults.GetAvatarTemplateId(position), position, &parent, onComplete});
  }

  Subscription InstantiatedAvatarUI(const std::string& avatarId, TablePosition position, QQuickItem& parent,
                                    FigureCallback onComplete) override {
    const auto nameOf =
        position == TablePosition::Center ? Definition::GetUIFrontTemplateName : Definition::GetUISideTemplateName;
    return Start(
        {avatarId, nameOf(avatarId), _defaults.GetAvatarUITemplateId(position), position, &parent, onComplete});
  }

  Subscription InstantiateDefaultAvatar(TablePosition position, QQuickItem& parent,
                                        FigureCallback onComplete) override {
    // Relies on IsPlainId refusing the empty id, which sends Start straight to the default
    // template without loading a bundle.
    return InstantiatedAvatar({}, position, parent, std::move(onComplete));
  }

private:
  struct Request {
    std::string AvatarId;
    std::string TemplateId;
    std::string DefaultTemplateId;
    TablePosition Position;
    ObjectRef Parent;
    FigureCallback OnComplete;
    bool Cancelled = false;

    // Asked before instantiating and again on delivery, as the caller may cancel or the parent may
    // go in between.
    bool IsWanted() const { return !Cancelled && Parent; }
  };
  using RequestPtr = std::shared_ptr<Request>;
  /// Gives a bundle's reference back when its last copy goes, also if no figure ever comes.
  using BundleLease = std::shared_ptr<ScopeExit<Action>>;

  Subscription Start(Request details) {
    const auto request = std::make_shared<Request>(std::move(details));
    Definition::IsPlainId(request->AvatarId) ? LoadBundle(request) : InstantiateDefault(request);
    // Cancelling only sets a flag: a load under way still finishes, and its callback then finds
    // the request unwanted.
    return Subscription([request] { request->Cancelled = true; });
  }

  void LoadBundle(const RequestPtr& request) {
    const std::string bundleId = Definition::GetBundleName(request->AvatarId);
    // The lease is taken even when the request was cancelled meanwhile: Instantiate then returns
    // early, and dropping its argument gives the bundle back.
    _assets.LoadContentBundle(Definition::ConceptType, Definition::Version, bundleId, _lifetime.Guard([=, this] {
      Instantiate(request, request->TemplateId, request->AvatarId, Lease(bundleId));
    }),
                              _lifetime.Guard([=, this](const std::string&) { InstantiateDefault(request); }));
  }

  BundleLease Lease(const std::string& bundleId) {
    return std::make_shared<ScopeExit<Action>>(_lifetime.Guard([=, this] { _assets.UnloadBundle(bundleId, false); }));
  }

  void InstantiateDefault(const RequestPtr& request) {
    // There is no lease, as no bundle was loaded for this figure here. The look is the default's
    // own, not the requested id, whose pictures may be missing.
    Instantiate(request, request->DefaultTemplateId, _defaults.look, nullptr);
  }

  void Instantiate(const RequestPtr& request, const std::string& templateId, const std::string& look,
                   BundleLease lease) {
    if (!request->IsWanted()) return;
    // The callback holds the lease, so the bundle stays loaded until Deliver has dressed the
    // figure with its pictures.
    _assets.InstantiatePrefab(templateId, request->Parent,
                              _lifetime.Guard([this, request, look, lease = std::move(lease)](QQuickItem* figure) {
                                Deliver(*request, look, *figure);
                              }));
  }

  void Deliver(const Request& request, const std::string& look, QQuickItem& figure) {
    // The figure exists by now, so an unwanted one must be destroyed here; the caller never hears
    // of it.
    if (!request.IsWanted()) return _assets.DestroyInstance(&figure);
    if (auto* const content = ComponentIn<AvatarContentReference>(&figure)) content->Dress(look, request.Position);
    Call(request.OnComplete, &figure);
  }

  DefaultAvatarTemplateId _defaults;
  IAssetLoadingService& _assets;
  Lifetime _lifetime;
};

}  // namespace

void AvatarMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<AvatarService>(DefaultAvatar).As<IAvatarService>();
}

}  // namespace vorlix
