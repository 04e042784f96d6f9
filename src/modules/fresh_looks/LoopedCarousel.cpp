/*
 * Tracks which looks are in the middle and at both ends of a looping carousel, wrapping each index
 * into the list.
 */
#include "modules/fresh_looks/LoopedCarousel.h"

#include <algorithm>

namespace vorlix {

int LoopedCarousel::CardCount(int maxViews, int looks) {
  const int cards = std::max(0, std::min(maxViews, looks));
  return cards % 2 == 0 ? std::max(0, cards - 1) : cards;
}

int LoopedCarousel::Wrap(int index) const {
  if (Looks == 0) return index;
  const int wrapped = index % Looks;
  // C++ keeps the sign of the dividend: with 5 looks, -1 % 5 is -1 and becomes 4.
  return wrapped < 0 ? wrapped + Looks : wrapped;
}

void LoopedCarousel::Reset(int selection, int looks, int cards) {
  Looks = looks;
  Cards = cards;
  Selection = Wrap(selection);
  Max = Wrap(Selection + cards / 2);
  // With 5 looks, 3 cards and selection 0, Max is 1 and Min is 0 + 1 - 3 + 1 = -1, wrapped to 4.
  Min = Wrap(Selection + cards / 2 - cards + 1);
}

void LoopedCarousel::Step(int step) {
  Selection = Wrap(Selection + step);
  Min = Wrap(Min + step);
  Max = Wrap(Max + step);
}

}  // namespace vorlix
