// Binds the bug reporter, eagerly, so that its log covers the scene from its start.
#pragma once

#include "debug/bug_reporter/BugReporter.h"
#include "platform/runtime/Container.h"

namespace vorlix {

inline void InstallBugReporter(Container& container) {
  container.Bind<BugReporter>().As<IBugReporter>().Eager();
}

}  // namespace vorlix
