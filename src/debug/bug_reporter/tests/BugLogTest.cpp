#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "debug/bug_reporter/BugLog.h"

namespace vorlix {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(BugLogTest, EachQueueAndTheBreadcrumbsKeepTheirLastThousandItems) {
  BugLog log;
  for (int i = 0; i <= 1000; ++i) {
    log.Add(LogItem{.Level = LogType::Log, .Message = "line " + std::to_string(i) + ";"});
    log.Add(BreadCrumbItem{.ClassName = "Table", .MethodName = "Deal", .Message = "hand " + std::to_string(i) + ";"});
  }
  for (const auto& [printed, item] : {std::pair{log.ApplicationLog(), "line "}, {log.Breadcrumbs(), "hand "}}) {
    EXPECT_THAT(printed, Not(HasSubstr(item + std::string("0;"))));
    EXPECT_THAT(printed, HasSubstr(item + std::string("1;")));
    EXPECT_THAT(printed, HasSubstr(item + std::string("1000;")));
  }
}

TEST(BugLogTest, ALineGoesToTheApplicationLogAndTheQueueOfItsLevel) {
  BugLog log;
  log.Add(LogItem{.Level = LogType::Exception, .Message = "boom"});
  log.Add(LogItem{.Level = LogType::Warning, .Message = "careful"});
  log.Add(LogItem{.Level = LogType::Log, .Message = "plain"});
  EXPECT_THAT(log.ApplicationLog(),
              testing::AllOf(HasSubstr("[Exception]\nboom"), HasSubstr("careful"), HasSubstr("plain")));
  EXPECT_THAT(log.Exceptions(), testing::AllOf(HasSubstr("boom"), Not(HasSubstr("careful"))));
  EXPECT_THAT(log.Warnings(), testing::AllOf(HasSubstr("careful"), Not(HasSubstr("boom"))));
  EXPECT_EQ(log.Errors(), "");
}

TEST(BugLogTest, ThreadsMayLogWhileAReportIsPrinted) {
  BugLog log;
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) log.Add(LogItem{.Level = LogType::Error, .Message = "from a thread"});
  });
  for (int i = 0; i < 50; ++i) (void)log.Errors();
  writer.join();
  log.Add(BreadCrumbItem{.ClassName = "Lobby", .MethodName = "Join", .Message = "table 3"});
  EXPECT_THAT(log.Breadcrumbs(), HasSubstr("Lobby::Join\n\t\ttable 3\n\n"));
}

}  // namespace
}  // namespace vorlix
