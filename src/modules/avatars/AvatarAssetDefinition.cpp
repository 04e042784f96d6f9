/*
 * Checks that a bundle's four template ids are exactly the ones derived from its own id, and stops
 * at the first that is not.
 */
#include "modules/avatars/AvatarAssetDefinition.h"

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

bool Refuse(const std::string& reason) {
  Console::LogError(reason);
  return false;
}

bool ValidateTemplate(const std::string& description, const std::string& name, const std::string& expected) {
  if (name.empty()) return Refuse(description + " must be assigned");
  return name == expected || Refuse(description + " must be called " + expected);
}

}  // namespace

bool AvatarAssetDefinition::Validate() const {
  if (Id().empty()) return Refuse("Id can't be empty");
  // The match must be exact because AvatarService works these names out from the avatar's id and
  // does not read the fields: id "fox" needs "fox_front_avatar" as pokerFront.
  return ValidateTemplate("Poker room front view", pokerFront, GetPokerRoomFrontTemplateName(Id())) &&
         ValidateTemplate("Poker room side view", pokerSide, GetPokerRoomSideTemplateName(Id())) &&
         ValidateTemplate("UI front view", uiFront, GetUIFrontTemplateName(Id())) &&
         ValidateTemplate("UI side view", uiSide, GetUISideTemplateName(Id()));
}

}  // namespace vorlix
