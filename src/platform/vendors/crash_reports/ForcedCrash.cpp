#include "platform/vendors/crash_reports/ForcedCrash.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

// The runtime's own handler for a call through a pure virtual slot.
extern "C" [[noreturn]] void __cxa_pure_virtual();  // NOLINT(bugprone-reserved-identifier)

namespace vorlix {

void ForceCrash(CrashKind kind) {
  switch (kind) {
    case CrashKind::Abort: std::abort();
    case CrashKind::AccessViolation:
      // What a stray pointer would bring, without the undefined behaviour of making one.
      std::raise(SIGSEGV);
      break;
    case CrashKind::FatalError: std::fputs("Fatal error forced from the debug panel\n", stderr); std::terminate();
    case CrashKind::PureVirtualCall: __cxa_pure_virtual();
  }
  std::abort();
}

}  // namespace vorlix
