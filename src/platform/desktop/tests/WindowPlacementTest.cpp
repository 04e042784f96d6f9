/*
 * Checks where PlaceWindow puts a 1280 by 720 window on screens of several sizes.
 */
#include <gtest/gtest.h>

#include "platform/desktop/internal/WindowPlacement.h"

namespace vorlix {
namespace {

TEST(WindowPlacementTest, TheWindowShrinksToItsShapeWithinASmallerScreenAndIsLeftAloneOnOneThatHoldsIt) {
  struct Case {
    QRect available;
    QRect placed;
  };
  for (const Case& screen : {
           // An empty rectangle means no change. Smaller screens get a centred window: on the
           // last, x is 1920 + (1366 - 1159) / 2 = 2023.
           Case{{0, 0, 1920, 1080}, {}},
           Case{{0, 0, 1280, 720}, {}},
           // A panel along the top of a 4:3 screen.
           Case{{0, 32, 1024, 736}, {8, 116, 1008, 567}},
           Case{{1920, 0, 1366, 700}, {2023, 24, 1159, 652}},
       }) {
    EXPECT_EQ(PlaceWindow({1280, 720}, screen.available), screen.placed) << screen.available.width();
  }
}

}  // namespace
}  // namespace vorlix
