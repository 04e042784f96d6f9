/*
 * Turns a configured state into a live one that shares the factory's trigger model and clock. The
 * configuration is checked before anything is built, so a refused one leaves nothing half made.
 * The overload that takes a configuration builds through the one that takes a name, then has the
 * injector fill the two sequences in place.
 */
#include "ostrel/game_states/GameStateFactory.h"

namespace vorlix {

std::unique_ptr<GameStateSequence> GameStateFactory::Create(std::string name,
                                                            bool transitionOnSequenceCompleted) const {
  return std::make_unique<GameStateSequence>(std::move(name), transitionOnSequenceCompleted, _triggerModel, _clock);
}

std::unique_ptr<GameStateSequence> GameStateFactory::Create(const SerializableGameState& config) const {
  if (!config.HasTransitions()) {
    throw std::invalid_argument("Ostrel: the state " + config.Name + " does not have any transition out.");
  }
  if (!config.AllTransitionsHaveConditions()) {
    throw std::invalid_argument("Ostrel: the state " + config.Name +
                                " have some transitions without conditions, if a state has more than one transition "
                                "all of them need conditions");
  }
  auto state = Create(config.Name, config.TransitionOnSequenceCompleted);
  // Both sequences are optional: without one the state keeps the empty sequence it was constructed
  // with.
  if (config.onEntrySequence) _injector.InjectSequenceConfigOnSequence(config.onEntrySequence, state->OnEntrySequence);
  if (config.onExitSequence) _injector.InjectSequenceConfigOnSequence(config.onExitSequence, state->OnExitSequence);
  return state;
}

}  // namespace vorlix
