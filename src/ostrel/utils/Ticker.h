// A call per frame, with the frame's game time.
#pragma once

#include <list>

#include "platform/runtime/Container.h"
#include "platform/runtime/Time.h"

namespace vorlix {

/// Unlike `Event` it walks a live list: a subscriber added during a pass is called in that same pass.
class TickEvent {
public:
  Subscription Subscribe(Callback<Seconds> handler);
  /// An exception ends the one subscriber's call that it came from.
  void Raise(Seconds elapsed);
  void Clear();

private:
  struct Slot {
    Callback<Seconds> handler;
    bool removed = false;
  };

  std::list<std::shared_ptr<Slot>> _slots;
};

class ITicker {
public:
  virtual ~ITicker() = default;

  TickEvent SecondsTicked;
};

class Ticker final : public ITicker, public ITickable, public IDisposable {
public:
  explicit Ticker(FrameLoop& loop) : _loop(loop) {}

  void Tick() override;
  void Dispose() override { SecondsTicked.Clear(); }

private:
  FrameLoop& _loop;
};

}  // namespace vorlix
