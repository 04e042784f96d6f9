/*
 * Binds one chat service type under both of its interfaces and hands it the two preference keys.
 */
#include "modules/chat/ChatServiceInstaller.h"

#include "modules/chat/internal/ChatService.h"

namespace vorlix {

void ChatServiceInstaller::InstallBindings(Container& container) const {
  container.Bind<ChatService>(PreferenceKey, MutedUsersKey).As<IChatService, IFeatureModel>();
}

}  // namespace vorlix
