/*
 * Passes static log calls to the installed logger, or to a console logger when none is installed.
 * One process-wide facade holds both, with the breadcrumb event and the mutex that guards them. A
 * call fetches the logger under the lock but logs outside it, so a logger must cope with several
 * threads at once. Breadcrumbs take their names from the source location and reach the logger
 * first, then the subscribers.
 */
#include "ostrel/logging/OrlundLog.h"

#include <mutex>

#include "ostrel/logging/CrashReportLogger.h"
#include "ostrel/logging/OrlundConsoleLogger.h"
#include "platform/runtime/Event.h"

namespace vorlix {
namespace {

struct Facade {
  // Recursive, because subscribers run while it is held: one that logs or drops a handle locks it
  // again on the same thread.
  std::recursive_mutex mutex;
  std::shared_ptr<IOrlundLogger> installed;
  std::shared_ptr<IOrlundLogger> fallback = std::make_shared<OrlundConsoleLogger>();
  Event<const LogEntry&> breadcrumbLeft;
};

Facade& TheFacade() {
  static auto* const facade = new Facade;  // never destroyed: statics may log as they go
  return *facade;
}

// The returned share keeps the logger alive for the call, even if another thread uninstalls it
// meanwhile.
std::shared_ptr<IOrlundLogger> Logger() {
  const std::lock_guard lock(TheFacade().mutex);
  return TheFacade().installed ? TheFacade().installed : TheFacade().fallback;
}

std::string_view FileStem(std::string_view path) {
  // Without a slash, npos + 1 is 0 and nothing is cut. Directories go first, so that a dot in one
  // of them cannot end the name.
  path.remove_prefix(path.rfind('/') + 1);
  return path.substr(0, path.rfind('.'));
}

/// "Show" of "void vorlix::Popup::Show(int)". A lambda counts as the member that it is written in.
std::string_view MemberName(std::string_view signature) {
  std::size_t end = 0;
  for (int templateDepth = 0; end < signature.size(); ++end) {
    templateDepth += (signature[end] == '<') - (signature[end] == '>');
    // Parentheses inside template arguments are passed over: in
    // "std::vector<std::function<void(int)>> Popup::SetParams(int)" the one after "void" is at
    // depth 2, the one after "SetParams" at 0.
    if (templateDepth == 0 && signature[end] == '(' && !signature.substr(end).starts_with("(anonymous")) break;
  }
  const std::string_view qualified = signature.substr(0, end);
  return qualified.substr(qualified.find_last_of(": *&") + 1);
}

}  // namespace

Subscription OrlundLog::OnRuntimeInit(ICrashReports& crashReports) {
  auto logger = std::make_shared<OrlundConsoleLogger>();
  logger->AddAppAnalyticsLogger(std::make_unique<CrashReportLogger>(crashReports));
  return Install(std::move(logger));
}

Subscription OrlundLog::Install(std::shared_ptr<IOrlundLogger> logger) {
  const std::lock_guard lock(TheFacade().mutex);
  TheFacade().installed = logger;
  return Subscription([logger] {
    const std::lock_guard cancelLock(TheFacade().mutex);
    // After installing A and then B, dropping A's handle leaves B in place; dropping B's leads
    // back to the console fallback, not to A.
    if (TheFacade().installed == logger) TheFacade().installed.reset();
  });
}

void OrlundLog::LogDebug(std::string_view message) {
  Logger()->LogDebug(message);
}

void OrlundLog::LogWarning(std::string_view message) {
  Logger()->LogWarning(message);
}

void OrlundLog::LogError(std::string_view message) {
  Logger()->LogError(message);
}

void OrlundLog::AdsLog(std::string_view message) {
  Logger()->AdsLog(message);
}

void OrlundLog::LeaveBreadcrumbTrail(std::source_location where) {
  Leave({"", where}, "");
}

void OrlundLog::Leave(const BreadcrumbText& message, std::string_view filled) {
  const std::string_view className = FileStem(message.Where.file_name());
  const std::string_view methodName = MemberName(message.Where.function_name());
  Logger()->LeaveBreadcrumbTrail({className, methodName, filled});
  const std::lock_guard lock(TheFacade().mutex);
  // Raised under the lock, so a slow subscriber holds up other threads that log. The message is a
  // view of the caller's text; whoever keeps it must copy it.
  TheFacade().breadcrumbLeft.Raise({className, methodName, message.Text});
}

Subscription OrlundLog::OnLeaveBreadcrumbTrail(Callback<const LogEntry&> subscriber) {
  const std::lock_guard lock(TheFacade().mutex);
  auto subscription = std::make_shared<Subscription>(TheFacade().breadcrumbLeft.Subscribe(std::move(subscriber)));
  return Subscription([subscription] {
    const std::lock_guard cancelLock(TheFacade().mutex);
    subscription->Cancel();
  });
}

void OrlundLog::LogHandledException(const std::exception& exception) {
  Logger()->LogHandledException(exception);
}

void OrlundLog::LogHandledException(const std::exception_ptr& exception) {
  try {
    // Rethrowing a null pointer is undefined, hence the test. Catching by reference keeps the
    // exception's real type for the report.
    if (exception) std::rethrow_exception(exception);
  } catch (const std::exception& caught) {
    LogHandledException(caught);
  } catch (...) {
    LogHandledException(HandledException("An exception of unknown type"));
  }
}

void OrlundLog::SetUserName(std::string_view username) {
  Logger()->SetUserName(username);
}

void OrlundLog::BeginUserFlow(CrashAnalyticsFlow flow) {
  Logger()->BeginUserFlow(flow.ToString());
}

void OrlundLog::EndUserFlow(CrashAnalyticsFlow flow) {
  Logger()->EndUserFlow(flow.ToString());
}

void OrlundLog::FailUserFlow(CrashAnalyticsFlow flow) {
  Logger()->FailUserFlow(flow.ToString());
}

void OrlundLog::CancelUserFlow(CrashAnalyticsFlow flow) {
  Logger()->CancelUserFlow(flow.ToString());
}

void OrlundLog::SetUserFlowValue(CrashAnalyticsFlow flow, int value) {
  Logger()->SetUserFlowValue(flow.ToString(), value);
}

int OrlundLog::GetUserFlowValue(CrashAnalyticsFlow flow) {
  return Logger()->GetUserFlowValue(flow.ToString());
}

}  // namespace vorlix
