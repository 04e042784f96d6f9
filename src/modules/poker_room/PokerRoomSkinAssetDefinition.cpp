/*
 * Builds the definition of a table skin and checks that its template is named after its id,
 * gathering the problems into a single log entry.
 */
#include "modules/poker_room/PokerRoomSkinAssetDefinition.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

PokerRoomSkinAssetDefinition PokerRoomSkinAssetDefinition::Create(std::string id, std::string templateName) {
  PokerRoomSkinAssetDefinition definition(std::move(id));
  definition.templateName = std::move(templateName);
  return definition;
}

bool PokerRoomSkinAssetDefinition::Validate() const {
  std::string wrong;
  if (Id().empty()) wrong += " The id is empty.";
  if (templateName.empty()) {
    // A missing template is reported without the naming rule, and the rule is skipped for an empty
    // id, which gives no name to compare with. The id "Gold" asks for "Gold_pokerroomskin".
    wrong += " There is no template.";
  } else if (!Id().empty() && templateName != GetTemplateName(Id())) {
    wrong += " The template must be named " + GetTemplateName(Id()) + ".";
  }
  if (wrong.empty()) return true;
  OrlundLog::LogError("PokerRoomSkinAssetDefinition::Validate -" + wrong);
  return false;
}

}  // namespace vorlix
