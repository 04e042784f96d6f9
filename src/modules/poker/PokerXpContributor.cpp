/*
 * Works out the experience for a hand when the model reports its end, stores it in the model and
 * passes it on to the progressions service. The rules come from a feature's configuration, are
 * parsed at the first hand that counts and are then kept, so later hands don't read it again.
 * While they can't be read, a hand earns 0 and the next one tries again.
 */
#include "modules/poker/PokerXpContributor.h"

#include <cmath>

#include "dorrix/json/JsonHelpers.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/Progression.h"

namespace vorlix {
namespace {

/// The last step that the value reaches counts, in the list's own order.
int RangeValue(const std::vector<XpRangeDTO>& steps, std::int64_t value) {
  int xp = 0;
  for (const XpRangeDTO& step : steps) {
    // There is no early exit, so a later match replaces an earlier one: with steps 0→5, 100→10 and
    // 500→20, a value of 250 gives 10.
    if (step.from <= value) xp = step.xp;
  }
  return xp;
}

}  // namespace

int XpConfigurationDTO::XpFor(const GameStateDTO& endedHand) const {
  // Summed as a double: a huge contribution does not fit an int.
  const double base = endedHand.is_tournament ? RangeValue(virtualFeesXp, endedHand.tournament_buy_in)
                                              : std::ceil(endedHand.contribution * multiplier);
  const double sum = base + bonus_dealt_in + bonus_win + RangeValue(bonus_won_pot, endedHand.total_winnings);
  // The cap comes before the cast, as converting a double beyond int's range is undefined. A sum
  // of 55 under a cap of 50 gives 50, and a negative cap counts as 0.
  return sum > 0 ? static_cast<int>(std::min<double>(sum, std::max(max_xp_match, 0))) : 0;
}

PokerXpContributor::PokerXpContributor(std::string configFeatureKey, PokerModel& model,
                                       IProgressionsService& progressions, IFeatureConfigModel& featureConfig,
                                       const ProgressionsConfig& config, IAuthenticationService& authentication)
    : _configFeatureKey(std::move(configFeatureKey)),
      _model(model),
      _progressions(progressions),
      _featureConfig(featureConfig),
      _config(config),
      _authentication(authentication),
      _hands(model.HandEnded.Subscribe([this] { OnHandEnded(); })) {}

void PokerXpContributor::OnHandEnded() {
  const GameStatePtr hand = _model.State();
  if (!hand || !hand->dealt_into_round || !_authentication.HasValidSession()) return;

  if (!_rules) _rules = ReadRules();
  // Set even without rules, so that listeners don't read an earlier hand's amount.
  _model.XPGainedFromHand = _rules ? _rules->XpFor(*hand) : 0;
  if (_rules) _progressions.ContributeProgression(_config.DefaultId, _model.XPGainedFromHand);
}

std::optional<XpConfigurationDTO> PokerXpContributor::ReadRules() const {
  try {
    return dorrix::JsonHelpers::AutoDeserialize<XpConfigurationDTO>(
        _featureConfig.GetConfigValueString(_configFeatureKey));
  } catch (const std::exception& unusable) {
    // The hand's other listeners must still hear of it.
    OrlundLog::LogHandledException(unusable);
    return std::nullopt;
  }
}

}  // namespace vorlix
