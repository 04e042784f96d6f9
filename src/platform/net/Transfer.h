// What every HTTP client does around the wire: time limits, file addresses, and calling back once from the frame loop.
#pragma once

#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
  /// `start` puts the request on the wire and returns what takes it off again.
  using Starter = std::function<Subscription(const std::shared_ptr<Transfer>&)>;

  static Subscription Run(FrameLoop& loop, const HttpRequest& request, Callback<HttpResponse> done,
                          Callback<HttpProgress> progress, const Starter& start);

  Transfer(FrameLoop& loop, Callback<HttpResponse> done, Callback<HttpProgress> progress);

  void Advance(HttpProgress progress);
  void Finish(HttpResponse response);

private:
  void RestartSilenceLimit();
  void End();

  FrameLoop& _loop;
  Callback<HttpResponse> _done;
  Callback<HttpProgress> _progress;
  bool _finished = false;
  Subscription _timeout;
  Subscription _silence;
  Subscription _wire;
};

}  // namespace vorlix
