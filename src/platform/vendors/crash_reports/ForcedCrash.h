// Crashes on purpose, of the kinds a crash-report service tells apart, so that testers can try what it records.
#pragma once

#include <array>

namespace vorlix {

enum class CrashKind { Abort, AccessViolation, FatalError, PureVirtualCall };
constexpr auto NamesOf(CrashKind) {
  return std::array{"Abort", "AccessViolation", "FatalError", "PureVirtualCall"};
}

/// Ends the process the way the kind says; it never returns.
[[noreturn]] void ForceCrash(CrashKind kind);

}  // namespace vorlix
