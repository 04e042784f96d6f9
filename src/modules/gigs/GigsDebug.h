// What testers may do to the gigs beyond a player's reach.
#pragma once

#include <cstdint>
#include <string>

namespace vorlix {

class IGigsService;

/// Reports a made-up hand to the gigs, as the backend would hear of a real one. False, and nothing sent, when `gigs`
/// is some other implementation than the game's own.
bool DebugContributeGig(IGigsService& gigs, bool playerWon, const std::string& handName, std::int64_t winnings);

}  // namespace vorlix
