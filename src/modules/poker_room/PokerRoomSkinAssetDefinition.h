// What a table skin's bundle holds: one template, named after the skin.
#pragma once

#include "ostrel/assets/ContentAssetDefinition.h"

namespace vorlix {

class PokerRoomSkinAssetDefinition final : public ContentAssetDefinition {
public:
  static constexpr char ConceptType[] = "PokerRoomSkin";
  static constexpr char Version[] = "V1";
  static constexpr char DefaultTemplate[] = "DefaultPokerRoom_pokerroomskin";

  using ContentAssetDefinition::ContentAssetDefinition;

  static std::string GetBundleName(const std::string& id) { return id + "_pokerroomskin"; }
  static std::string GetTemplateName(const std::string& id) { return id + "_pokerroomskin"; }
  static PokerRoomSkinAssetDefinition Create(std::string id, std::string templateName);

  std::string GetConceptType() const override { return ConceptType; }
  std::string GetVersion() const override { return Version; }
  /// Logs one error that lists everything wrong.
  bool Validate() const override;

  std::string templateName;
};

}  // namespace vorlix
