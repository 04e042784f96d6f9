// The scenes in which the scene checks exercise one screen alone: the stock dialogs, and the login buttons.
#pragma once

namespace vorlix {

class Container;
class Scene;

/// Binds the popup service with its dialogs, and loads their bundle.
void InstallTestGenericPopupScene(Scene& scene);
/// Whether the dialogs of the popup scene can be shown.
bool SceneUiAssetsLoaded(Container& container);
/// Binds a user service whose logins finish in the next frame, as the user "GuestId" or "facebookId".
void InstallTestLoginScene(Scene& scene);

}  // namespace vorlix
