/*
 * Lists, on a click, each framework task's registered name beside its C++ type, and times the
 * work.
 */
#include "ostrel/task_registry/view/DebugFindAllTaskClassnames.h"

#include <fmt/format.h>

#include "ostrel/task_registry/FrameworkRegistries.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

void DebugFindAllTaskClassnames::OnClick() {
  const Seconds start = Loop().Clock().RealTime();
  // Built afresh, so rows that a scene adds to its own registries do not appear.
  const Registries registries = FrameworkRegistries();
  std::string lines;
  for (const TaskRegistration& row : registries.Tasks.Rows()) {
    lines += fmt::format("{} -> {}\n", row.Name, TypeName(row.Type));
  }
  text = lines;
  elapsed = fmt::format("{:g} s", (Loop().Clock().RealTime() - start).count());
}

}  // namespace vorlix
