// A player's record with the game's own profile attributes.
#pragma once

#include <optional>

#include "ostrel/authentication/User.h"
#include "ostrel/progressions/Progression.h"

namespace vorlix {

/// A player's poker statistics.
struct StatsDTO {
  std::string BestHand;
  double BestWinningHandValue = 0;
  double SngBuyingChips = 0;
  int SngPlayedHands = 0;
  int SngWins = 0;
  int HandsPlayedSinceLastPurchase = 0;
  int HandsWon = 0;
  double HighestChipLevel = 0;
  double LargestPotWon = 0;
  int RingGamePlayedHands = 0;
  double RingGameWageredChips = 0;
  int HandsPlayed = 0;
  double TournamentWinnings = 0;
  double VirtualRake = 0;
};

class IKstUser : public virtual IUser {
public:
  /// The id of the chosen look, its display name, and the table skin that goes with it.
  virtual std::string Avatar() const = 0;
  virtual std::string AvatarName() const = 0;
  virtual std::string AvatarTheme() const = 0;
  virtual std::string Nickname() const = 0;
  virtual std::optional<StatsDTO> Stats() const = 0;
  virtual std::optional<ProgressionsDTO> Progressions() const = 0;
  virtual std::string BonusEmail() const = 0;
  virtual bool IsKestrin() const = 0;
};

class KstUser final : public User, public IKstUser {
public:
  struct Attributes {
    static constexpr char Avatar[] = "avatar";
    static constexpr char AvatarName[] = "avatarName";
    static constexpr char AvatarTheme[] = "avatarTheme";
    static constexpr char Nickname[] = "nickname";
    static constexpr char Stats[] = "stats";
    static constexpr char Progressions[] = "progressions";
    static constexpr char BonusEmailKey[] = "bonusEmail";
    static constexpr char IsKestrin[] = "isKestrin";
  };

  std::string Avatar() const override { return TextAttribute(Attributes::Avatar); }
  std::string AvatarName() const override { return TextAttribute(Attributes::AvatarName); }
  std::string AvatarTheme() const override { return TextAttribute(Attributes::AvatarTheme); }
  std::string Nickname() const override { return TextAttribute(Attributes::Nickname); }
  std::optional<StatsDTO> Stats() const override;
  std::optional<ProgressionsDTO> Progressions() const override;
  std::string BonusEmail() const override { return TextAttribute(Attributes::BonusEmailKey); }
  bool IsKestrin() const override { return BoolAttribute(Attributes::IsKestrin); }
};

}  // namespace vorlix
