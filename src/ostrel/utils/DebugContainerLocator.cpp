/*
 * Remembers the locator built last, so that the static GetContainer can reach its container.
 */
#include "ostrel/utils/DebugContainerLocator.h"

namespace vorlix {
namespace {

const DebugContainerLocator* current = nullptr;

}  // namespace

DebugContainerLocator::DebugContainerLocator(Container& container) : _container(container) {
  current = this;
}

DebugContainerLocator::~DebugContainerLocator() {
  // If a newer locator has already taken over, its pointer must stay.
  if (current == this) current = nullptr;
}

Container& DebugContainerLocator::GetContainer() {
  if (!current) throw ContainerError("No loaded scene has a container");
  return current->_container;
}

}  // namespace vorlix
