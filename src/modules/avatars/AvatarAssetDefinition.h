// What an avatar's bundle holds, and what its parts are called.
#pragma once

#include "ostrel/assets/ContentAssetDefinition.h"

namespace vorlix {

class AvatarAssetDefinition final : public ContentAssetDefinition {
public:
  static constexpr char ConceptType[] = "Avatar";
  static constexpr char Version[] = "V1";

  using ContentAssetDefinition::ContentAssetDefinition;

  static std::string GetBundleName(const std::string& id) { return id + "_avatar"; }
  static std::string GetPokerRoomFrontTemplateName(const std::string& id) { return id + "_front_avatar"; }
  static std::string GetPokerRoomSideTemplateName(const std::string& id) { return id + "_side_avatar"; }
  static std::string GetUIFrontTemplateName(const std::string& id) { return id + "_front_avatar_ui"; }
  static std::string GetUISideTemplateName(const std::string& id) { return id + "_side_avatar_ui"; }

  std::string GetConceptType() const override { return ConceptType; }
  std::string GetVersion() const override { return Version; }
  /// Logs the first thing that is wrong.
  bool Validate() const override;

  /// The ids of the four templates; empty for one that is missing.
  std::string pokerFront;
  std::string pokerSide;
  std::string uiFront;
  std::string uiSide;
};

}  // namespace vorlix
