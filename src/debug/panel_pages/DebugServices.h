// How a debug page reaches the game: through the current scene's container, at the moment an entry is used.
#pragma once

#include "ostrel/utils/DebugContainerLocator.h"

namespace vorlix {

template <class T>
T& DebugService() {
  return DebugContainerLocator::GetContainer().Get<T>();
}

/// Null when the scene binds no T.
template <class T>
T* TryDebugService() {
  return DebugContainerLocator::GetContainer().TryGet<T>();
}

}  // namespace vorlix
