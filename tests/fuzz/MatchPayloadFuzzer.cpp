// The match server's payloads, and what the model makes of them; also a recording pasted into the time machine.
#include <cstdlib>

#include "debug/time_machine/PokerTimeMachine.h"
#include "modules/poker/MatchJson.h"

using namespace vorlix;

namespace {

template <class Function>
void UnlessRefused(Function read) {
  try {
    read();
  } catch (const MatchJsonError&) {
    // The one way in which a payload may be refused.
  }
}

template <class... Records>
void ReadAsEach(std::string_view text) {
  (UnlessRefused([&] { ReadMatchJson<Records>(text); }), ...);
}

void Show(std::string_view text) {
  PokerModel model;
  model.SetState(std::make_shared<GameStateDTO>(ReadMatchJson<GameStateDTO>(text)));
  for (int seat = 0; seat <= 9; ++seat) model.CanKeepCardsHidden(seat);
  model.GetPotsWinners();
  model.IsStartingNewHand();

  const std::string written = WriteMatchJson(*model.State());
  if (WriteMatchJson(ReadMatchJson<GameStateDTO>(written)) != written) std::abort();
}

void Paste(std::string_view text) {
  PokerModel model;
  PokerTimeMachine machine(model);
  machine.FromJson(text);
  machine.Replay(std::nullopt, -1);
  machine.Prev();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  UnlessRefused([&] { Show(text); });
  UnlessRefused([&] { Paste(text); });
  ReadAsEach<ChatMessage, PlayResponseDTO, PlayerShownCardsDTO, TestScenariosDTO, TournamentResultsDTO,
             std::vector<PlayerDTO>>(text);
  return 0;
}
