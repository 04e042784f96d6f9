// The indexes of a carousel that loops over more looks than it has cards: which look each end card shows.
#pragma once

namespace vorlix {

struct LoopedCarousel {
  /// An odd number, so that one card is in the middle: at most `maxViews` and at most `looks`.
  static int CardCount(int maxViews, int looks);

  /// Into 0 … Looks − 1; unchanged when there are no looks.
  int Wrap(int index) const;
  /// Centres the cards on the look `selection`.
  void Reset(int selection, int looks, int cards);
  /// +1 when the first card has moved to the end, −1 when the last has moved to the front.
  void Step(int step);

  int Looks = 0;
  int Cards = 0;
  int Selection = 0;
  int Min = 0;
  int Max = 0;
};

}  // namespace vorlix
