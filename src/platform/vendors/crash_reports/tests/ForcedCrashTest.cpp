/*
 * Forces each listed kind of crash in a child process of its own, so the test runner survives, and
 * matches the child's standard error against the pattern beside the kind.
 */
#include <gtest/gtest.h>

#include "platform/vendors/crash_reports/ForcedCrash.h"

namespace vorlix {
namespace {

TEST(ForcedCrashTest, EveryKindEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<CrashKind, const char*> kinds[] = {
      {CrashKind::Abort, ""},
      {CrashKind::AccessViolation, ""},
      {CrashKind::FatalError, "Fatal error forced"},
      {CrashKind::PureVirtualCall, "pure virtual"},
  };
  for (const auto& [kind, says] : kinds) {
    EXPECT_DEATH(ForceCrash(kind), says) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace vorlix
