// The names of the app's states, and of the triggers that lead from one to the next.
#pragma once

namespace vorlix {

namespace KSTState {
inline constexpr char INIT[] = "INIT";
inline constexpr char BOOTSTRAP[] = "BOOTSTRAP";
inline constexpr char LOADING_DASHBOARD[] = "LOADING_DASHBOARD";
inline constexpr char DASHBOARD[] = "DASHBOARD";
inline constexpr char LOADING_VOVIDAVOVAZ_MACHINE[] = "LOADING_VOVIDAVOVAZ_MACHINE";
inline constexpr char VOVIDAVOVAZ_MACHINE[] = "VOVIDAVOVAZ_MACHINE";
inline constexpr char LOGOUT[] = "LOGOUT";
inline constexpr char LOADING_ROOM[] = "LOADING_ROOM";
inline constexpr char ROOM[] = "ROOM";
inline constexpr char RESTART[] = "RESTART";
}  // namespace KSTState

namespace KSTTrigger {
inline constexpr char START_BOOTSTRAP[] = "START_BOOTSTRAP";
inline constexpr char LOAD_DASHBOARD[] = "LOAD_DASHBOARD";
inline constexpr char SHOW_DASHBOARD[] = "SHOW_DASHBOARD";
inline constexpr char LOAD_VOVIDAVOVAZ_MACHINE[] = "LOAD_VOVIDAVOVAZ_MACHINE";
inline constexpr char SHOW_VOVIDAVOVAZ_MACHINE[] = "SHOW_VOVIDAVOVAZ_MACHINE";
inline constexpr char LOGOUT[] = "LOGOUT";
inline constexpr char LOAD_ROOM[] = "LOAD_ROOM";
inline constexpr char SHOW_ROOM[] = "SHOW_ROOM";
inline constexpr char RESTART[] = "RESTART";
}  // namespace KSTTrigger

}  // namespace vorlix
