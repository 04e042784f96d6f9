// What a profile popup is opened with, and how a profile's texts are written.
#pragma once

#include <memory>

#include "modules/account/KstUser.h"
#include "modules/poker/MatchMessages.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// Either a backend record or the public profile that the match server sends with a seat.
struct UserProfileParams {
  std::shared_ptr<const IKstUser> User;
  std::optional<PokerUserProfileDTO> Profile;
  Sprite Picture;
};

namespace UserProfileTexts {

/// As in "March 3rd, 2019", from an ISO date whose date part is read as written; empty when it is none.
std::string PlayerSince(std::string_view isoDate);
/// Tokens of one rank and one suit character, "T" for ten; shorter tokens are skipped. The cards come as a player
/// reads the hand, whatever their order in the text: the sets first, the largest and then the highest, then the
/// kickers from the highest down, and a straight from five down to the ace.
std::vector<CardDTO> BestHandCards(std::string_view bestHand);

}  // namespace UserProfileTexts
}  // namespace vorlix
