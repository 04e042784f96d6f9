// Binds the balance service's own reconnect dialog, and the chips effect.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct WalletInstaller {
  std::string FailTitle = "Connection error";
  /// "{0}" stands for the balance's name.
  std::string FailMessage = "We couldn't update your {0} balance. Would you like to try again?";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
