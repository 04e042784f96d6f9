// Makes up profiles for those at a table who have no account: bots and test players.
#pragma once

#include "sandbox/match/internal/TableState.h"

namespace vorlix::sandbox::match {

/// With a nickname and an avatar that nobody at the table has.
PlayerProfile InventProfile(std::string userId, const TableState& table, IRandom& random);

}  // namespace vorlix::sandbox::match
