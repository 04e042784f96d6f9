/*
 * Checks the display order that PlaceEntries gives and how a choice entry converts its index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {
namespace {

TEST(DebugPageTest, EntriesGroupByFirstCategoryThenOrderKeepingTiesInTableOrder) {
  const auto button = [](const char* category, const char* label, int order) {
    return DebugEntry::Button(category, label, order, [] {});
  };
  // B appears first, so its group leads although A comes earlier in the alphabet. The two entries
  // of order 5 in B test the tie rule.
  const std::vector<DebugEntry> entries = {button("B", "b5", 5), button("A", "a1", 1), button("B", "b0", 0),
                                           button("B", "b5'", 5), button("A", "a0", 0)};
  std::vector<std::string> labels;
  for (const DebugEntry* entry : PlaceEntries(entries)) labels.push_back(entry->Label);
  EXPECT_THAT(labels, testing::ElementsAre("b0", "b5", "b5'", "a0", "a1"));
}

TEST(DebugPageTest, AChoiceListReadsAndWritesTheIndexOfItsChoice) {
  int chosen = 2;
  const DebugEntry entry = DebugEntry::Choice(
      "Gigs", "Hand value", 3, {"None", "High_Card", "Pair"}, [&] { return chosen; },
      [&](int index) { chosen = index; });
  EXPECT_EQ(std::get<double>(entry.Read()), 2);
  // The panel writes an index as a double, so 1.0 must arrive in the int callback as 1.
  entry.Write(1.0);
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace vorlix
