#include "platform/net/Transfer.h"

#include <fmt/format.h>

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {

Subscription Transfer::Run(FrameLoop& loop, const HttpRequest& request, Callback<HttpResponse> done,
                           Callback<HttpProgress> progress, const Starter& start) {
  const auto transfer = std::make_shared<Transfer>(loop, std::move(done), std::move(progress));
  if (const UrlParts url = UrlParts::Of(request.Url); url.Scheme == "file") {
    auto bytes = files::Read(text::PercentDecode(url.Path));
    transfer->Finish({.Status = bytes ? 200 : 404, .Body = std::move(bytes).value_or("")});
  } else {
    if (request.Timeout > 0s) {
      transfer->_timeout = loop.After(request.Timeout, [transfer] { transfer->Finish({.Error = "Request timeout"}); });
    }
    transfer->RestartSilenceLimit();
    transfer->_wire = start(transfer);
  }
  return Subscription([weak = std::weak_ptr(transfer)] {
    if (const auto aborted = weak.lock()) aborted->End();
  });
}

Transfer::Transfer(FrameLoop& loop, Callback<HttpResponse> done, Callback<HttpProgress> progress)
    : _loop(loop), _done(std::move(done)), _progress(std::move(progress)) {}

void Transfer::Advance(HttpProgress progress) {
  if (_finished) return;
  RestartSilenceLimit();
  _loop.Post([self = shared_from_this(), progress] { Call(Callback<HttpProgress>(self->_progress), progress); });
}

void Transfer::Finish(HttpResponse response) {
  if (std::exchange(_finished, true)) return;
  if (response.Status != 0 && !response.Succeeded()) response.Error = fmt::format("HTTP {}", response.Status);
  _loop.Post([self = shared_from_this(), response = std::move(response)]() mutable {
    const auto done = self->_done;
    self->End();
    Call(done, std::move(response));
  });
}

void Transfer::RestartSilenceLimit() {
  _silence = _loop.After(IHttpClient::SilenceLimit,
                         [self = shared_from_this()] { self->Finish({.Error = "The server does not answer"}); });
}

void Transfer::End() {
  _finished = true;
  _done = {};
  _progress = {};
  _timeout.Cancel();
  _silence.Cancel();
  _wire.Cancel();
}

}  // namespace vorlix
