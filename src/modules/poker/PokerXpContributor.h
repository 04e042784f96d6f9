// Awards experience for every hand that the player was dealt into.
#pragma once

#include "dorrix/json/JsonModel.h"
#include "modules/poker/PokerModel.h"

namespace vorlix {

class IAuthenticationService;
class IProgressionsService;
struct ProgressionsConfig;

struct XpRangeDTO {
  /// The smallest value that reaches this step.
  std::int64_t from = 0;
  int xp = 0;
  JSON_FIELDS(from, xp)
};

struct XpConfigurationDTO {
  /// Applies to a ring hand's contribution.
  int multiplier = 0;
  dorrix::List<XpRangeDTO> bonus_won_pot;
  /// By a Sit-n-Go's buy-in.
  dorrix::List<XpRangeDTO> virtualFeesXp;
  int bonus_dealt_in = 0;
  /// Despite its name, every hand gets it.
  int bonus_win = 0;
  int max_xp_match = 0;
  JSON_FIELDS(multiplier, bonus_won_pot, virtualFeesXp, bonus_dealt_in, bonus_win, max_xp_match)

  /// Within 0 and `max_xp_match`, however large the hand's amounts.
  int XpFor(const GameStateDTO& endedHand) const;
};

/// Create it before any table, whose listeners read `PokerModel::XPGainedFromHand` when a hand ends. A hand that ends
/// while nobody is logged in earns nothing.
class PokerXpContributor {
public:
  PokerXpContributor(std::string configFeatureKey, PokerModel& model, IProgressionsService& progressions,
                     IFeatureConfigModel& featureConfig, const ProgressionsConfig& config,
                     IAuthenticationService& authentication);

private:
  void OnHandEnded();
  std::optional<XpConfigurationDTO> ReadRules() const;

  std::string _configFeatureKey;
  PokerModel& _model;
  IProgressionsService& _progressions;
  IFeatureConfigModel& _featureConfig;
  const ProgressionsConfig& _config;
  IAuthenticationService& _authentication;
  std::optional<XpConfigurationDTO> _rules;
  Subscription _hands;
};

}  // namespace vorlix
