// The z of what the screen manager shows. The layers lie far apart, because popups and dialogs climb within theirs.
#pragma once

namespace vorlix::SortingOrder {

inline constexpr int LoadingScreen = 1'000;
inline constexpr int Popup = 2'000;
inline constexpr int MultiUsePopup = 10'000;
inline constexpr int Spinner = 1'000'000;

}  // namespace vorlix::SortingOrder
