// The match server's socket: whatever frames arrive, in whatever order, each caller is answered once, unless a
// callback has destroyed the socket first. The input is one frame a line.
#include <cstdlib>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "platform/vendors/match_client/MatchSocket.h"

using namespace vorlix;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

class Wire final : public IWebSocket {
public:
  bool IsOpen() const override { return _open; }
  bool Send(std::string_view) override { return _open; }
  void Close() override { _open = false; }

private:
  bool _open = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SteppedClock clock;
  FrameLoop loop(clock);
  auto wire = std::make_unique<Wire>();
  Wire& end = *wire;
  auto socket = std::make_unique<MatchSocket>(std::move(wire), MatchSocket::Limits{10s, 1s, 5s}, loop);
  end.Opened.Raise();

  // The first requests get the ids "1", "2" and "3", which the input may answer.
  int answers[3] = {};
  socket->Rpc("play_poker", "{}", [&](const AsyncResult<std::string>&) { ++answers[0]; });
  socket->JoinMatch("match", {{"key", "text"}}, [&](const AsyncResult<JoinedMatchInfo>&) { ++answers[1]; });
  socket->Rpc("leave", "", [&](const AsyncResult<std::string>& result) {
    ++answers[2];
    // A callback may destroy the socket.
    if (result.Succeed() && result.Result == "destroy") socket.reset();
  });
  int states = 0;
  const Subscription receiving = socket->ReceivedMatchState.Subscribe([&](const MatchState&) { ++states; });

  for (const std::string& frame : text::Split({reinterpret_cast<const char*>(data), size}, '\n')) {
    if (!socket) break;
    end.Received.Raise(frame);
    try {
      if (socket) socket->SendMatchState({"match", 40, frame});
    } catch (const MatchError&) {
      // The one way in which a message may fail to leave.
    }
  }
  if (socket) end.Closed.Raise("");
  for (const int count : answers) Require(count == 1 || (count == 0 && !socket));
  return 0;
}
