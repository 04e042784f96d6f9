// Lets debug tools, which nothing injects, reach the current scene's container.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

/// A scene announces its container with `container.Bind<DebugContainerLocator>().Eager()`.
class DebugContainerLocator {
public:
  explicit DebugContainerLocator(Container& container);
  DebugContainerLocator(const DebugContainerLocator&) = delete;
  DebugContainerLocator& operator=(const DebugContainerLocator&) = delete;
  ~DebugContainerLocator();

  /// Throws while no scene is loaded.
  static Container& GetContainer();

private:
  Container& _container;
};

}  // namespace vorlix
