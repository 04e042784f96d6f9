/*
 * Checks the logging facade from the call down to the console lines, the crash-report file and a
 * logger with its own file. The fixture installs the console logger with local crash reports
 * behind it, and the tests then compare what each output received. Several tests call Step first,
 * because the crash reports take nothing in before it. Exact lists of console lines also prove
 * which calls stay silent.
 */
#include <thread>

#include "ostrel/logging/OrlundBaseLogger.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/vendors/crash_reports/LocalCrashReports.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

// Adds nothing but its name, which is what the expected "ClaimFailedException: no" shows.
struct ClaimFailedException : HandledException {
  using HandledException::HandledException;
};

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr CrashAnalyticsFlow Gigs{"GIGS"};

std::vector<std::string> ConsoleLines() {
  std::vector<std::string> lines;
  for (const TestLog::Line& line : TestLog::Lines()) lines.push_back(line.Text);
  return lines;
}

// A hard case for finding the member's name: with a function type as T, the return type and the
// parameter both put parentheses into the signature, and one breadcrumb is left inside a lambda.
template <class T>
struct Popup {
  std::vector<T> SetParams(const std::function<void(int)>&) {
    OrlundLog::LeaveBreadcrumbTrail();
    [] { OrlundLog::LeaveBreadcrumbTrail("Loading {0}", 3); }();
    return {};
  }
};

class OrlundLogTest : public PlatformTest {
protected:
  std::string Report() const { return files::Read(reports.File()).value_or(""); }

  // Declared before the handle and so destroyed after it: the logger is uninstalled while the
  // service still exists.
  LocalCrashReports reports{loop, folders};
  Subscription installed = OrlundLog::OnRuntimeInit(reports);
};

TEST_F(OrlundLogTest, WritesEachKindOfLine) {
  // Without parameters the text is not treated as a format, so its braces stay.
  OrlundLog::LogDebug("{braces} stay");
  OrlundLog::LogWarning("{1} then {0}", "a", "b");
  // The filled text is not formatted a second time, so braces that come from a parameter stay too.
  OrlundLog::LogError("Failed - {0}", std::string("{x}"));
  OrlundLog::AdsLog("ad");
  // This empty line, the flow value and the null exception below must leave nothing on the
  // console; the exact list would show them.
  OrlundLog::LogError("");
  OrlundLog::BeginUserFlow(Gigs);
  OrlundLog::FailUserFlow(Gigs);
  OrlundLog::SetUserFlowValue(Gigs, 42);
  OrlundLog::LogHandledException(std::exception_ptr{});
  // Gives two console lines: the prefix, with nothing after it because no entry was passed, and
  // then the description.
  OrlundLog::LogHandledException(std::make_exception_ptr(ClaimFailedException("no")));

  EXPECT_THAT(
      ConsoleLines(),
      ElementsAre("<color=green>:: - {braces} stay</color>", "<color=yellow>:: - b then a</color>",
                  "<color=red>:: - Failed - {x}</color>", "<color=cyan>:: - ad</color>", "USER FLOW -> [GIGS] - BEGAN",
                  "USER FLOW -> [GIGS] - FAILED", "HANDLED EXCEPTION ->  ", "ClaimFailedException: no"));
}

TEST_F(OrlundLogTest, BreadcrumbsNameTheCallingFileAndMember) {
  std::vector<std::string> heard;
  const Subscription listening = OrlundLog::OnLeaveBreadcrumbTrail([&](const LogEntry& entry) {
    heard.push_back(fmt::format("{}|{}|{}", entry.ClassName, entry.MethodName, entry.Message));
  });
  Popup<std::function<void(int)>>().SetParams({});

  // The class part is the stem of this file's name, not "Popup", and the lambda's breadcrumb
  // carries the name of the member around it.
  EXPECT_THAT(ConsoleLines(), ElementsAre("BREAD CRUMB -> OrlundLogTest::SetParams",
                                          "BREAD CRUMB -> OrlundLogTest::SetParams - Loading 3"));
  // Subscribers hear "Loading {0}" where the console shows "Loading 3", which lets them recognise
  // a message whatever its parameters.
  EXPECT_THAT(heard, ElementsAre("OrlundLogTest|SetParams|", "OrlundLogTest|SetParams|Loading {0}"));
}

TEST_F(OrlundLogTest, CrashReportsGetOnlyWhatComesAfterTheyAreUp) {
  OrlundLog::LeaveBreadcrumbTrail("early");
  // The service comes up during this step, so "early" is lost to the report and "late" is kept.
  Step();
  OrlundLog::LeaveBreadcrumbTrail("late");
  OrlundLog::LogError("console only");
  OrlundLog::EndUserFlow(Gigs);
  OrlundLog::SetUserName("player-7");
  OrlundLog::SetUserFlowValue(Gigs, 42);
  // The line break must arrive as a backslash and an n, which keeps the exception on one line of
  // the report.
  OrlundLog::LogHandledException(ClaimFailedException("two\nlines"));

  EXPECT_THAT(Report(),
              AllOf(Not(HasSubstr("early")), Not(HasSubstr("console only")), HasSubstr("TestBody - late\n"),
                    HasSubstr("log GIGS\n"), HasSubstr("[user=player-7 GIGS=42] ClaimFailedException: two\\nlines\n")));
  // The value 42 went into the report, but reading it back through this logger gives 0.
  EXPECT_EQ(OrlundLog::GetUserFlowValue(Gigs), 0);
}

TEST_F(OrlundLogTest, AServiceThatCannotStartIsReportedAndLeftAlone) {
  // A directory at the report's path keeps the file from being opened, which makes the start fail.
  // Breadcrumbs must still reach the console.
  std::filesystem::create_directory(reports.File());
  Step();
  OrlundLog::LeaveBreadcrumbTrail("still fine");
  EXPECT_TRUE(TestLog::Contains("dependencies: UnavailableOther"));
  EXPECT_TRUE(TestLog::Contains("still fine"));
}

TEST_F(OrlundLogTest, TheReportStaysBoundedWhileTwoThreadsLog) {
  Step();
  const auto flood = [] {
    // Two threads leave 200 breadcrumbs of 2000 characters each, 800,000 characters together. The
    // console must show all 400 unbroken, while the report stays within its limit.
    for (int line = 0; line < 200; ++line) OrlundLog::LeaveBreadcrumbTrail(std::string(2000, 'x'));
  };
  std::thread other(flood);
  flood();
  other.join();
  EXPECT_EQ(TestLog::Count(" - " + std::string(2000, 'x')), 400);
  EXPECT_LE(Report().size(), LocalCrashReports::MaxFileSize);
}

TEST_F(OrlundLogTest, EveryFileOfTheReportIsTheOwnersAlone) {
  namespace fs = std::filesystem;
  const fs::path rotated = folders.Persistent / "crash-reports.1.log";
  // As an older game left them.
  for (const fs::path& file : {reports.File(), rotated}) {
    files::Write(file, "older\n");
    // Group and others may read both files at first, so the checks below fail unless the service
    // itself narrows the rights.
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }
  Step();
  EXPECT_EQ(fs::status(rotated).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Another 400,000 characters of messages, after which the current and the rotated file must both
  // still be closed to others.
  for (int line = 0; line < 200; ++line) OrlundLog::LeaveBreadcrumbTrail(std::string(2000, 'x'));
  for (const fs::path& file : {reports.File(), rotated}) {
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

TEST_F(OrlundLogTest, ALoggerWithAFileStartsItAfreshAndWritesLevels) {
  const FileLogConfig config = FileLogConfig::Default(folders.Persistent);
  files::Write(config.File, "last run");
  const auto logger = std::make_shared<OrlundBaseLogger>(config);
  // Takes the place of the fixture's logger, so the calls below go to the file logger alone.
  const Subscription replaced = OrlundLog::Install(logger);
  OrlundLog::LogWarning("careful");
  // Here a flow value does write a line, at INFO level, unlike with the console logger.
  OrlundLog::SetUserFlowValue(Gigs, 1);

  EXPECT_THAT(files::Read(config.File).value(),
              AllOf(Not(HasSubstr("last run")), HasSubstr("] WARN  default - careful\n"),
                    HasSubstr("] INFO  default - USER FLOW VALUE [GIGS] Value=1\n")));
  EXPECT_EQ(logger->InternalLogger()->LatestRecords().size(), 2u);
}

}  // namespace
}  // namespace vorlix
