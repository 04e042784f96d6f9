// The ids of the dashboard's sub-screens.
#pragma once

namespace vorlix::DashboardSubScreenNames {

/// The key under which the payload of LOAD_DASHBOARD names the sub-screen to open.
inline constexpr char SubScreenPayloadKey[] = "SUBSCREEN";

inline constexpr char Home[] = "HOME";
inline constexpr char SelectYourStakes[] = "SELECT.YOUR.STAKES";
inline constexpr char SitNGo[] = "SIT.N.GO";
inline constexpr char Shop[] = "SHOP";
inline constexpr char FreshLooks[] = "MORE.FRESH_LOOKS";
inline constexpr char Settings[] = "SETTINGS";

}  // namespace vorlix::DashboardSubScreenNames
