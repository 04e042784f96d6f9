// The crash-report service: it keeps what led up to a failure.
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

enum class DependencyStatus { Available, UnavailableOther };
constexpr auto NamesOf(DependencyStatus) {
  return std::array{"Available", "UnavailableOther"};
}

class ICrashReports {
public:
  virtual ~ICrashReports() = default;

  /// Answers later, never inside the call. The other operations are for after an `Available`, from any thread.
  virtual Subscription CheckDependencies(Callback<DependencyStatus> done) = 0;

  virtual void Log(std::string_view line) = 0;
  virtual void RecordNonFatal(const std::exception& exception) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace vorlix
