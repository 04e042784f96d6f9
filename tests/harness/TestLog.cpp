/*
 * A listener on the test runner records every console line of the running test and turns
 * unexpected exception lines into failures. The lines and the announced faults are shared by the
 * whole process and emptied when a test starts, so a fault must be announced before it is logged.
 * At the end, missing faults are reported and a failed test's last lines are printed.
 */
#include "tests/harness/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

constexpr std::size_t LinesPrintedOnFailure = 80;

std::vector<TestLog::Line> lines;
std::vector<std::string> expectedFaults;

class Recorder final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    lines.clear();
    expectedFaults.clear();
    _listening = Console::Listen([](LogType type, std::string_view line) {
      lines.push_back({type, std::string(line)});
      const auto announces = [&](const std::string& fault) { return text::Contains(line, fault); };
      if (type == LogType::Exception && std::ranges::none_of(expectedFaults, announces)) ADD_FAILURE() << line;
    });
    if (std::getenv("VORLIX_TEST_LOG")) _printing = Console::PrintToStandardError();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    // This comes before the result is examined, so a fault that failed to come also gets the log
    // printed.
    for (const std::string& fault : expectedFaults) {
      const auto matches = [&](const auto& line) {
        return line.Type == LogType::Exception && text::Contains(line.Text, fault);
      };
      if (std::ranges::none_of(lines, matches)) ADD_FAILURE() << "An expected fault did not come: " << fault;
    }
    _listening.Cancel();
    _printing.Cancel();
    if (!test.result()->Failed() || lines.empty()) return;
    std::puts("The end of the log (VORLIX_TEST_LOG=1 prints all of it):");
    // The minimum is needed because last() must not ask for more than there is: of 200 lines it
    // takes the final 80, of 5 all 5.
    for (const TestLog::Line& line : std::span(lines).last(std::min(lines.size(), LinesPrintedOnFailure))) {
      std::printf("  %.300s\n", RenderColorTags(line.Text, false).c_str());
    }
  }

  Subscription _listening;
  Subscription _printing;
};

}  // namespace

const std::vector<TestLog::Line>& TestLog::Lines() {
  return lines;
}

int TestLog::Count(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const Line& line) { return text::Contains(line.Text, text); }));
}

void TestLog::ExpectFault(std::string text) {
  expectedFaults.push_back(std::move(text));
}

void TestLog::InstallInTestRunner() {
  // The runner's listener list takes ownership of the recorder and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new Recorder);
}

}  // namespace vorlix
