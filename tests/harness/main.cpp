#include <gmock/gmock.h>

#include "tests/harness/QtForTests.h"
#include "tests/harness/TestLog.h"

// Fontconfig keeps its configuration for the life of the process, behind pointers that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

extern "C" const char* __asan_default_options() {
  return "malloc_context_size=12:handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  vorlix::TestLog::InstallInTestRunner();
  const int status = RUN_ALL_TESTS();
  vorlix::QtForTests::Shutdown();
  return status;
}
